/*
 * Renders each skin picture into a fresh ARGB32 premultiplied image with an antialiased QPainter
 * and returns it by value. Colours are looked up by name in the JSON palette given to the
 * constructor; `Colour` throws `std::runtime_error` for a missing or unparseable entry, which
 * aborts that picture. The palette is the only state, and no method changes it, so the drawing
 * methods can be called in any order. Most shapes scale from the requested size, while `NavIcon`
 * uses a fixed 20 x 20 grid and a fixed stroke colour.
 */
#include "SkinPainter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <stdexcept>

namespace {

// Requested by family name only; if it is not installed, Qt's font matching substitutes another
// family, which changes the label width.
const char* const kFontFamily = "WenQuanYi Micro Hei";

// The fill is needed because a newly constructed QImage holds uninitialised pixel data.
QImage Transparent(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Applied to every painter here so that edges, text and scaled pixmaps are antialiased.
void Smooth(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

// Round caps and joins soften line ends and polyline corners, which matters at the small icon
// sizes drawn below.
QPen Stroke(const QColor& colour, qreal width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

} // namespace

SkinPainter::SkinPainter(QJsonObject palette)
    : m_palette(std::move(palette))
{
}

// Every colour lookup goes through here, so one bad palette entry throws with its name in the
// message instead of drawing in an invalid colour.
QColor SkinPainter::Colour(const char* name) const
{
    // The palette writes colours as #AARRGGBB, which is also Qt's notation.
    const QString text = m_palette.value(QLatin1String(name)).toString();
    QColor colour(text);
    if (!colour.isValid()) {
        throw std::runtime_error(std::string("palette colour missing or invalid: ") + name);
    }
    return colour;
}

QImage SkinPainter::Key(int key, bool pressed, int width, int height, int chipWidth, int chipHeight) const
{
    // Only the back key keeps transparent corners; the others are filled with the key bar colour
    // so they stay opaque once stored as BMP without alpha.
    const bool back = key == 7;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(back ? QColor(Qt::transparent) : Colour("key_bar"));
    QPainter painter(&image);
    Smooth(painter);

    // The corner radius follows the height: for a height of 40 it is 4 pixels.
    const qreal radius = height * 0.1;
    // A 1.5-pixel inset keeps the border pen, which is up to 2 pixels wide when pressed, inside
    // the image.
    const QRectF face = QRectF(image.rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    fill.setColorAt(0, Colour(pressed ? "key_pressed_top" : "key_face_top"));
    fill.setColorAt(1, Colour(pressed ? "key_pressed_bottom" : "key_face_bottom"));
    painter.setPen(QPen(Colour(pressed ? "key_pressed_border" : "key_border"), pressed ? 2.0 : 1.0));
    painter.setBrush(fill);
    painter.drawRoundedRect(face, radius, radius);

    // A faint highlight along the upper edge makes the key read as raised;
    // a pressed key loses it and shows a shadow instead.
    const QRectF lip = face.adjusted(radius, 1.5, -radius, 0);
    painter.setPen(QPen(pressed ? QColor(0, 0, 0, 70) : QColor(255, 255, 255, 40), 1.0));
    painter.drawLine(lip.topLeft(), lip.topRight());

    // Pressing moves the chip one pixel right and down: for a height of 40 the inset is 3.6
    // released and 4.6 pressed, which makes the key look pushed in.
    const qreal inset = height * 0.09 + (pressed ? 1 : 0);
    // The chip is anchored at the top left of the face, not centred, and keeps the caller's pixel
    // size.
    const QRectF chip(face.left() + inset, face.top() + inset, chipWidth, chipHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colour(back ? "key_back_chip" : "key_chip"));
    painter.drawRoundedRect(chip, 3, 3);

    QFont font {QString::fromLatin1(kFontFamily)};
    // The label size is 72% of the chip height, truncated: a chip height of 18 gives 12.96, so 12
    // pixels.
    font.setPixelSize(static_cast<int>(chipHeight * 0.72));
    font.setBold(true);
    painter.setFont(font);
    // The back key's label colour ignores the pressed state; the other keys switch to the general
    // text colour when pressed.
    painter.setPen(Colour(back ? "key_back_chip_text" : (pressed ? "text" : "key_chip_text")));
    painter.drawText(chip, Qt::AlignCenter, QStringLiteral("F%1").arg(key));
    return image;
}

QImage SkinPainter::Switch(bool on, int width, int height) const
{
    QImage image = Transparent(width, height);
    QPainter painter(&image);
    Smooth(painter);
    // A 1-pixel inset and a radius of half the height make a pill shape. For 48 x 24 the track is
    // 46 x 22 at (1, 1) with radius 11.
    const QRectF track = QRectF(image.rect()).adjusted(1, 1, -1, -1);
    const qreal radius = track.height() / 2;
    painter.setPen(QPen(on ? Colour("accent_hot") : Colour("input_border"), 1.0));
    painter.setBrush(on ? Colour("accent") : Colour("input"));
    painter.drawRoundedRect(track, radius, radius);

    // The knob keeps a 3-pixel margin. For 48 x 24 it is 16 wide, at x 28 when on and x 4 when
    // off, with its top at 4.
    const qreal knob = track.height() - 6;
    const qreal x = on ? track.right() - 3 - knob : track.left() + 3;
    painter.setPen(Qt::NoPen);
    painter.setBrush(on ? QColor(Qt::white) : Colour("text_dim"));
    painter.drawEllipse(QRectF(x, track.top() + 3, knob, knob));
    return image;
}

QImage SkinPainter::NavIcon(const QString& name) const
{
    QImage image = Transparent(20, 20);
    QPainter painter(&image);
    Smooth(painter);
    // The icons use a fixed colour rather than a palette entry, and are drawn as outlines only
    // because the brush is cleared next.
    painter.setPen(Stroke(QColor(0x8F, 0xB8, 0xE0), 1.6));
    painter.setBrush(Qt::NoBrush);
    if (name == QLatin1String("devinfo")) {
        painter.drawRoundedRect(QRectF(2.5, 3.5, 15, 10), 1.5, 1.5);
        painter.drawLine(QPointF(10, 13.5), QPointF(10, 16.5));
        painter.drawLine(QPointF(6, 16.8), QPointF(14, 16.8));
        painter.drawLine(QPointF(5.5, 7.5), QPointF(10, 7.5));
        painter.drawLine(QPointF(5.5, 10), QPointF(12.5, 10));
    } else if (name == QLatin1String("datamanage")) {
        painter.drawEllipse(QRectF(4, 2.5, 12, 4.5));
        painter.drawLine(QPointF(4, 4.75), QPointF(4, 15.25));
        painter.drawLine(QPointF(16, 4.75), QPointF(16, 15.25));
        // `drawArc` angles are in sixteenths of a degree, so `180 * 16` is a half turn; these
        // lower half-arcs give the stacked rings.
        painter.drawArc(QRectF(4, 7.5, 12, 4.5), 180 * 16, 180 * 16);
        painter.drawArc(QRectF(4, 13, 12, 4.5), 180 * 16, 180 * 16);
    } else if (name == QLatin1String("remote")) {
        painter.drawArc(QRectF(3.5, 3, 13, 13), 0, 180 * 16);
        painter.drawRoundedRect(QRectF(2.5, 9.5, 3.5, 6), 1.2, 1.2);
        painter.drawRoundedRect(QRectF(14, 9.5, 3.5, 6), 1.2, 1.2);
        painter.drawArc(QRectF(8, 11, 8, 7), 270 * 16, 90 * 16);
    } else if (name == QLatin1String("onlinefix")) {
        painter.setPen(Stroke(QColor(0x8F, 0xB8, 0xE0), 2.6));
        painter.drawLine(QPointF(4, 16), QPointF(10.5, 9.5));
        painter.setPen(Stroke(QColor(0x8F, 0xB8, 0xE0), 2.2));
        painter.drawArc(QRectF(9, 3, 8, 8), 75 * 16, 300 * 16);
    } else if (name == QLatin1String("analyze")) {
        painter.drawLine(QPointF(2.5, 17), QPointF(17.5, 17));
        painter.drawRect(QRectF(4, 10, 3, 7));
        painter.drawRect(QRectF(8.5, 5, 3, 12));
        painter.drawRect(QRectF(13, 8, 3, 9));
    } else if (name == QLatin1String("kddrive")) {
        QPainterPath cloud;
        cloud.moveTo(5.5, 14.5);
        // Unlike `drawArc`, `QPainterPath::arcTo` takes whole degrees; negative sweeps run
        // clockwise.
        cloud.arcTo(QRectF(2, 8, 7, 7), 270, -180);
        cloud.arcTo(QRectF(5, 3.5, 9, 9), 160, -150);
        cloud.arcTo(QRectF(11.5, 7.5, 7, 7), 90, -180);
        cloud.closeSubpath();
        painter.drawPath(cloud);
        painter.drawLine(QPointF(10, 16.5), QPointF(10, 10.5));
        painter.drawLine(QPointF(8, 12.5), QPointF(10, 10.5));
        painter.drawLine(QPointF(12, 12.5), QPointF(10, 10.5));
    } else if (name == QLatin1String("systemset")) {
        QPainterPath gear;
        gear.addEllipse(QPointF(10, 10), 5.6, 5.6);
        for (int i = 0; i < 8; ++i) {
            QPainterPath tooth;
            // Each tooth is centred on the x axis and reaches from 4.0 to 8.2 above the origin.
            // Its inner end lies inside the 5.6 radius circle, so the union joins it to the body.
            tooth.addRoundedRect(QRectF(-1.7, -8.2, 3.4, 4.2), 0.8, 0.8);
            // Each tooth is rotated by i times 45 degrees about the origin and then moved to the
            // centre (10, 10), giving eight teeth.
            gear = gear.united(QTransform().translate(10, 10).rotate(i * 45.0).map(tooth));
        }
        // `simplified` merges the circle and teeth into one outline, so no seams are stroked where
        // they overlap.
        painter.drawPath(gear.simplified());
        painter.drawEllipse(QPointF(10, 10), 2.4, 2.4);
    } else {
        // An unknown name yields a null image; the caller can test for it with `isNull`.
        return {};
    }
    return image;
}

QImage SkinPainter::NavBar(int width, int height) const
{
    QImage image = Transparent(width, height);
    QPainter painter(&image);
    Smooth(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colour("accent"));
    // A radius of half the width rounds both short ends fully: 4 x 22 gives radius 2.
    painter.drawRoundedRect(QRectF(0, 0, width, height), width / 2.0, width / 2.0);
    return image;
}

QImage SkinPainter::Logo(int size) const
{
    QImage image = Transparent(size, size);
    QPainter painter(&image);
    Smooth(painter);
    const QRectF square = QRectF(0, 0, size, size).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0, Colour("accent_hot"));
    fill.setColorAt(1, Colour("accent_pushed"));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // The square is inset half a pixel and its corners are rounded by 22% of the size.
    painter.drawRoundedRect(square, size * 0.22, size * 0.22);

    // A cloud over a machine bed: the gateway between the CNC and the cloud.
    const qreal u = size / 32.0;
    QPainterPath cloud;
    cloud.addEllipse(QRectF(7 * u, 10 * u, 9 * u, 9 * u));
    cloud.addEllipse(QRectF(11.5 * u, 6.5 * u, 11 * u, 11 * u));
    cloud.addEllipse(QRectF(18 * u, 10.5 * u, 8 * u, 8 * u));
    cloud.addRoundedRect(QRectF(11 * u, 14 * u, 11 * u, 4.9 * u), 1 * u, 1 * u);
    // The winding fill plus `simplified` makes the overlapping ellipses and rectangle fill and
    // outline as one shape.
    cloud.setFillRule(Qt::WindingFill);
    painter.setBrush(Qt::white);
    painter.drawPath(cloud.simplified());
    painter.setBrush(Colour("amber"));
    painter.drawRoundedRect(QRectF(7 * u, 22 * u, 18 * u, 3.2 * u), 1.2 * u, 1.2 * u);
    painter.setBrush(QColor(255, 255, 255, 210));
    // These two translucent posts span 19.5 to 22 units, joining the cloud's lower part to the
    // amber bar that starts at 22 units.
    painter.drawRect(QRectF(10 * u, 19.5 * u, 2 * u, 2.5 * u));
    painter.drawRect(QRectF(20 * u, 19.5 * u, 2 * u, 2.5 * u));
    return image;
}

QImage SkinPainter::ComboArrow(int width, int height) const
{
    QImage image = Transparent(width, height);
    QPainter painter(&image);
    Smooth(painter);
    painter.setPen(Stroke(Colour("text_dim"), 1.8));
    // The V runs from both top corners to the bottom centre, inset 1.5 so the 1.8-wide stroke is
    // not clipped: 12 x 7 gives (1.5, 1.5), (6, 5.5), (10.5, 1.5).
    painter.drawPolyline(
        QPolygonF({QPointF(1.5, 1.5), QPointF(width / 2.0, height - 1.5), QPointF(width - 1.5, 1.5)}));
    return image;
}

QImage SkinPainter::MessageIcon(int size) const
{
    QImage image = Transparent(size, size);
    QPainter painter(&image);
    Smooth(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colour("accent"));
    painter.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
    // A 24-unit grid scaled to the size: for size 40 one unit is about 1.67 pixels.
    const qreal u = size / 24.0;
    QPainterPath bell;
    bell.moveTo(6 * u, 16 * u);
    bell.lineTo(18 * u, 16 * u);
    bell.lineTo(16.5 * u, 14 * u);
    bell.lineTo(16.5 * u, 10.5 * u);
    bell.cubicTo(16.5 * u, 7 * u, 14.5 * u, 5.5 * u, 12 * u, 5.5 * u);
    bell.cubicTo(9.5 * u, 5.5 * u, 7.5 * u, 7 * u, 7.5 * u, 10.5 * u);
    bell.lineTo(7.5 * u, 14 * u);
    bell.closeSubpath();
    painter.setBrush(Qt::white);
    painter.drawPath(bell);
    // The clapper sits below the bell's base line at 16 units.
    painter.drawEllipse(QPointF(12 * u, 17.8 * u), 1.7 * u, 1.7 * u);
    return image;
}
