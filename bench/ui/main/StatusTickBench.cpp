#include "link/KdZmqReceive.h"
#include "support/ProgramFolder.h"
#include "support/StandInProcess.h"
#include "toolkit/CPaintManagerUI.h"
#include "toolkit/WinApi.h"
#include "ui/framework/UiSettings.h"
#include "ui/main/VoDiviravEZUduru.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <memory>

using namespace DuiLib;

namespace {

// Sends timer 1 and returns once the worker's read is shown and painted.
// The wait blocks in the event loop as the program's own loop does: a
// processEvents with a time limit would poll instead, and its polling would
// be counted as the window thread's work.
void RunTick(VoDiviravEZUduru& window)
{
    const int shown = window.StatusReadsShown();
    SendMessage(window.GetHWND(), WM_TIMER, VoDiviravEZUduru::kStatusTimer, 0);
    while (window.StatusReadsShown() == shown) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    UpdateWindow(window.GetHWND());
}

double ThreadCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One timer-1 tick on the face of `model`, from the timer to the painted
// result: the worker's requests against the stand-in adapter, handing the
// read over and showing it. With `windowThreadOnly` the time counted is the
// window thread's own processor time in the tick, which is what the operator
// waits for while the worker waits for the adapter.
void StatusTick(benchmark::State& state, const char* model, bool windowThreadOnly)
{
    const QString bin = ProgramFolder();
    StandInProcess adapter(bin, QString::fromLatin1(model), QStringLiteral("status-tick-bench.log"));
    if (!adapter.Running()) {
        state.SkipWithError("the stand-in adapter did not start");
        return;
    }
    CPaintManagerUI::SetResourcePath(bin.toLocal8Bit().constData());
    UiSettings::Shared().Load();
    KdZmqReceive receiver("tcp://127.0.0.1:*");
    auto window = std::make_unique<VoDiviravEZUduru>(receiver);
    window->Create(nullptr, VoDiviravEZUduru::kTitle, 0x96C80000, 0x100);
    QApplication::processEvents();
    for (auto _ : state) {
        const auto wallStart = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        RunTick(*window);
        const double cpu = ThreadCpuSeconds() - cpuStart;
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
        state.SetIterationTime(windowThreadOnly ? cpu : wall.count());
    }
    window.reset();
}

} // namespace

BENCHMARK_CAPTURE(StatusTick, Desktop, "Normal", false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StatusTick, Panel, "PX20", false)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StatusTick, DesktopWindowThread, "Normal", true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StatusTick, PanelWindowThread, "PX20", true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
