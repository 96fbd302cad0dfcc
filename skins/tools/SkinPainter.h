#pragma once

#include <QColor>
#include <QImage>
#include <QJsonObject>
#include <QString>

// Draws the pictures the skins name: the panel keys, switches, navigation
// icons and the logo. Colours come from the same palette the skin templates
// use, so pictures and layouts stay in one colour scheme.
class SkinPainter {
public:
    explicit SkinPainter(QJsonObject palette);

    // A soft key of the keypad models, width x height pixels, showing "F" + key.
    // Keys 1-6 are opaque (they are stored as BMP) on the key bar colour; key 7,
    // the back key, has transparent corners and an amber label.
    QImage Key(int key, bool pressed, int width, int height, int chipWidth, int chipHeight) const;

    // The on/off switch drawn in place of a check mark.
    QImage Switch(bool on, int width, int height) const;

    // A 20 x 20 line icon of a navigation entry; unknown names give an empty image.
    QImage NavIcon(const QString& name) const;

    // The thin accent bar that marks the selected navigation entry.
    QImage NavBar(int width, int height) const;

    // The program's logo, size x size pixels.
    QImage Logo(int size) const;

    // The small downward arrow of a drop-down list.
    QImage ComboArrow(int width, int height) const;

    // A round badge with a bell, the sign of a message.
    QImage MessageIcon(int size) const;

private:
    QColor Colour(const char* name) const;

    QJsonObject m_palette;
};
