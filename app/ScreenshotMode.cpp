/*
 * Reads the screenshot folder from the environment and, on a timer, grabs the visible windows into
 * it and ends the event loop.
 */
#include "app/ScreenshotMode.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

QString ScreenshotMode::Folder()
{
    return qEnvironmentVariable("DADOVIZUD_SCREENSHOT_DIR");
}

void ScreenshotMode::Schedule(const QString& folder, int afterMs)
{
    // Tied to qApp, so the timer never fires once the application object is gone; the exit code is
    // 0 however many pictures were saved.
    QTimer::singleShot(afterMs, qApp, [folder] {
        GrabWindows(folder);
        QCoreApplication::exit(0);
    });
}

int ScreenshotMode::GrabWindows(const QString& folder)
{
    QDir().mkpath(folder);
    int written = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) {
            continue;
        }
        // Titles become file names: keep letters, digits, dots and dashes;
        // a title with none of them (a Chinese one) gives "window".
        QString name = window->windowTitle();
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]+")), QStringLiteral("_"));
        // A title left all underscores, or an empty one, becomes "window": "Main Window" gives
        // "Main_Window", a Chinese title gives "window".
        if (name.count(QLatin1Char('_')) == name.size()) {
            name = QStringLiteral("window");
        }
        // Numbered from written + 1, so a failed save leaves its number to the next window:
        // "1-Main_Window.png".
        const QString path = QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(written + 1).arg(name));
        if (window->grab().save(path)) {
            ++written;
        }
    }
    return written;
}
