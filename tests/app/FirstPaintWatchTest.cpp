/*
 * Tests FirstPaintWatch::Then, which runs a callback once, either after the first paint of the
 * window with a given title or at a latest time when no such paint comes. The tests pump the Qt
 * event loop by hand to let paints and timers happen.
 */
#include "app/FirstPaintWatch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Lets the event loop run until `done` or `ms` milliseconds have passed.
template<typename Done> void RunEventsUntil(Done done, int ms = 2000)
{
    QElapsedTimer clock;
    clock.start();
    // processEvents waits at most 5 ms each round, so done is checked often and the loop stops
    // after ms even if done never holds.
    while (!done() && clock.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

} // namespace

TEST(FirstPaintWatchTest, RunsOnceAfterTheTitledWindowsFirstPaint)
{
    QWidget other;
    other.setWindowTitle(QStringLiteral("Other"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("DaDovizud V4.1.3"));
    int runs = 0;
    bool paintedFirst = false;
    FirstPaintWatch::Then(window.windowTitle(), [&] {
        ++runs;
        // Recording visibility at call time shows that the window was already shown when the
        // callback ran.
        paintedFirst = window.isVisible();
    });

    other.show();
    other.repaint();
    QApplication::processEvents();
    EXPECT_EQ(runs, 0) << "another window's paint does not count";

    window.show();
    // Showing the window brings its first paint, after which the callback runs once. The forced
    // repaint below must not run it again.
    RunEventsUntil([&] { return runs > 0; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(paintedFirst);
    window.repaint();
    QApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

TEST(FirstPaintWatchTest, RunsAtTheLatestTimeWhenTheWindowIsNeverPainted)
{
    int runs = 0;
    FirstPaintWatch::Then(
        QStringLiteral("Never shown"), [&] { ++runs; }, 20);
    RunEventsUntil([&] { return runs > 0; });
    EXPECT_EQ(runs, 1);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Never shown"));
    window.show();
    window.repaint();
    QApplication::processEvents();
    EXPECT_EQ(runs, 1) << "a paint after the latest time runs nothing more";
}
