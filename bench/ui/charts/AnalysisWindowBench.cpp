/*
 * Times one refresh of the analysis window. The window is created once at the PX10 panel size and
 * fed a synthetic day of state changes. Each iteration then refills its charts and paints the
 * whole window into one offscreen image. The benchmark argument sets how many timeline segments
 * the day has, so the two runs compare 480 and 2000 segments.
 */
#include "support/ProgramFolder.h"
#include "toolkit/CPaintManagerUI.h"
#include "ui/charts/KdDataAnalyzeFrame.h"
#include "ui/framework/DialogSlot.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A busy day of `segments` state changes, and the day's totals.
ChartData BusyDay(int segments)
{
    // Running appears twice, so i % 6 gives it a third of the segments. Each segment lasts 86400 /
    // segments seconds (180 s at 480), so the timeline always adds up to one day.
    static const char* const kStates[] = {"Running", "Idle", "Running", "Estop", "Offline", "Reserve"};
    ChartData day;
    for (int i = 0; i < segments; ++i)
        day.timeLine.emplace_back(kStates[i % 6], 86400.0 / segments);
    day.pie = {{"Running", 40000}, {"Idle", 20000}, {"Offline", 20000}, {"Estop", 1400}, {"Reserve", 5000}};
    for (int hour = 0; hour < 24; ++hour) {
        // The modulos keep the counts small and varied: errors cycle 0..3, warnings 0..10 and
        // infos 0..16 over the 24 hours.
        day.errors.emplace_back(hour, hour % 4);
        day.warnings.emplace_back(hour, (hour * 7) % 11);
        day.infos.emplace_back(hour, (hour * 5) % 17);
    }
    day.openRate = 0.8765;
    day.oee = 0.4567;
    return day;
}

// The analysis window built from the program's "skin.zip" (beside the
// program, or in DADOVIZUD_BIN_DIR).
std::unique_ptr<KdDataAnalyzeFrame> OpenWindow(benchmark::State& state)
{
    DuiLib::CPaintManagerUI::SetResourcePath(ProgramFolder().toLocal8Bit().constData());
    auto frame = std::make_unique<KdDataAnalyzeFrame>();
    // range(0) is the Arg registered below, 480 or 2000.
    frame->SetChartData(BusyDay(static_cast<int>(state.range(0))));
    const DialogGeometry geometry = DialogGeometry::ForPanel("PX10");
    // A SkipWithError before the timing loop makes that loop run no iterations, so on failure the
    // frame is only closed.
    if (frame->Create(nullptr, "Monitor Dashboard", kDialogStyle, 0, 0, 0, geometry.width, geometry.height)
        == nullptr)
        state.SkipWithError("the analysis window could not be created");
    // Handles the messages queued by Create before any timing starts.
    QCoreApplication::processEvents();
    return frame;
}

// One refresh tick: the charts take the data and the whole window is drawn.
void BM_AnalysisWindowRefresh(benchmark::State& state)
{
    auto frame = OpenWindow(state);
    QImage image(800, 523, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        frame->FillCharts();
        // A fresh painter each pass, ended before DoNotOptimize, so all drawing reaches the image
        // inside the timed iteration.
        QPainter painter(&image);
        frame->PaintManager().Paint(painter, DuiLib::RECT {0, 0, 800, 523});
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    frame->Close(1);
    QCoreApplication::processEvents();
}
BENCHMARK(BM_AnalysisWindowRefresh)->Arg(480)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
