#include "app/StartupReport.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

void WriteLine(const char* line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Watches every event until the titled window's first paint, then removes
// itself. The line is written once the paint event has been handled, so that
// the window's contents are on screen when the watcher reads it.
class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(QString title, QObject* parent)
        : QObject(parent)
        , m_title(std::move(title))
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || m_seen) {
            return false;
        }
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || !widget->isWindow() || widget->windowTitle() != m_title) {
            return false;
        }
        m_seen = true;
        QTimer::singleShot(0, this, [this] {
            WriteLine("painted");
            qApp->removeEventFilter(this);
            deleteLater();
        });
        return false;
    }

private:
    QString m_title;
    bool m_seen = false;
};

} // namespace

bool StartupReport::Enabled()
{
    return !qEnvironmentVariableIsEmpty("DADOVIZUD_STARTUP_REPORT");
}

void StartupReport::WatchFirstPaint(const QString& title)
{
    if (!Enabled()) {
        return;
    }
    qApp->installEventFilter(new FirstPaintWatch(title, qApp));
}

void StartupReport::Raised(const QString& title)
{
    if (!Enabled()) {
        return;
    }
    bool visible = false;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        visible = visible || (window->windowTitle() == title && window->isVisible());
    }
    WriteLine(visible ? "raised visible" : "raised hidden");
}
