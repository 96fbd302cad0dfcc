#pragma once

#include <QObject>
#include <QString>
#include <functional>

// Runs an action once, from the event loop, just after the top-level window
// titled `title` has been painted for the first time: for the start-up work
// that the first picture does not need. With `latestMs` above zero, when no
// paint comes within that time (a window that the desktop never exposes),
// the action runs then instead, so that it is never lost.
class FirstPaintWatch final : public QObject {
public:
    static void Then(const QString& title, std::function<void()> action, int latestMs = 0);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FirstPaintWatch(QString title, std::function<void()> action);

    // Runs the action unless it has run, and ends the watch.
    void Finish();

    QString m_title;
    std::function<void()> m_action;
    bool m_painted = false;
};
