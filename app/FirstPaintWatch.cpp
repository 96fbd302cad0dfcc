/*
 * Watches all events of the application until a window with the given title first paints, then
 * runs the action once. The paint path and the optional timeout both end in Finish, where the
 * empty-action check lets only the first of them act.
 */
#include "app/FirstPaintWatch.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

FirstPaintWatch::FirstPaintWatch(QString title, std::function<void()> action)
    : QObject(qApp)
    , m_title(std::move(title))
    , m_action(std::move(action))
{
}

void FirstPaintWatch::Then(const QString& title, std::function<void()> action, int latestMs)
{
    auto* watch = new FirstPaintWatch(title, std::move(action));
    qApp->installEventFilter(watch);
    if (latestMs > 0) {
        QTimer::singleShot(latestMs, watch, [watch] { watch->Finish(); });
    }
}

bool FirstPaintWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint || m_painted) {
        return false;
    }
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || !widget->isWindow() || widget->windowTitle() != m_title) {
        return false;
    }
    // The action runs once the paint has been handled, so that the picture
    // is on the screen first.
    m_painted = true;
    // This is queued rather than run here, and false is returned so that the paint itself goes
    // ahead.
    QTimer::singleShot(0, this, [this] { Finish(); });
    return false;
}

void FirstPaintWatch::Finish()
{
    if (!m_action) {
        return;
    }
    qApp->removeEventFilter(this);
    // The action is moved out before deleteLater, so it still runs while the object waits to be
    // deleted.
    const std::function<void()> action = std::move(m_action);
    m_action = nullptr;
    deleteLater();
    action();
}
