/*
 * Writes start-up milestones to standard output when the environment variable is set, one flushed
 * line each.
 */
#include "app/StartupReport.h"

#include "app/FirstPaintWatch.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>

namespace {

void WriteLine(const char* line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    // Flushed at once, so a watcher reading through a pipe sees each line as it happens.
    std::fflush(stdout);
}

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
    FirstPaintWatch::Then(title, [] { WriteLine("painted"); });
}

void StartupReport::Raised(const QString& title)
{
    if (!Enabled()) {
        return;
    }
    bool visible = false;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        // Any one visible window with the title makes it "raised visible".
        visible = visible || (window->windowTitle() == title && window->isVisible());
    }
    WriteLine(visible ? "raised visible" : "raised hidden");
}
