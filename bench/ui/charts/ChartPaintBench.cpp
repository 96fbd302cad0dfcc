/*
 * Times painting the five analysis charts directly, without a window. Each chart control is
 * configured once through string attributes and data setters. Every iteration then paints all five
 * into one 1024 x 768 offscreen image. The timeline's segment count comes from the benchmark
 * argument, while the pie, the rings and the line series stay fixed.
 */
#include "ui/charts/CCircleControl.h"
#include "ui/charts/CLineChart.h"
#include "ui/charts/CPieControl.h"
#include "ui/charts/CTimeLineUI.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// The timeline and the pie share this map, and every state name BusyDay and the pie slices use has
// an entry here.
const ChartColourMap kStateColours {{"Idle", 0x00D7FF}, {"Running", 0x578B2E}, {"Offline", 0xC7C7C7},
    {"Estop", 0x0045FF}, {"Reserve", 0xFBDAE3}};

// A busy day: the machine changes state every three minutes.
ChartData::StateValues BusyDay(int segments)
{
    // i % 6 over this list gives Running a third of the segments. Each segment lasts 86400 /
    // segments seconds, which is 180 s at 480 and 43.2 s at 2000.
    static const char* const kStates[] = {"Running", "Idle", "Running", "Estop", "Offline", "Reserve"};
    ChartData::StateValues day;
    for (int i = 0; i < segments; ++i)
        day.emplace_back(kStates[i % 6], 86400.0 / segments);
    return day;
}

// Builds 24 hourly points whose values stay below scale + 5. For scale 3 they are (hour * 7 + 3) %
// 8, so hour 1 gives 10 % 8 = 2.
ChartData::CountItems Hourly(int scale)
{
    ChartData::CountItems counts;
    for (int hour = 0; hour < 24; ++hour)
        counts.emplace_back(hour, (hour * 7 + scale) % (scale + 5));
    return counts;
}

// The analysis window's four kinds of chart, laid out in a 1024 x 768 window.
struct AnalysisCharts {
    CTimeLineUI timeline;
    CPieControl pie;
    CCircleControl openRate;
    CCircleControl oee;
    CLineChart line;

    explicit AnalysisCharts(int segments)
    {
        timeline.SetAttribute("Wndpos", "20,20,984,80");
        timeline.SetAttribute("UIPos", "10,20,974,60");
        timeline.SetColours(kStateColours);
        timeline.SetSegments(BusyDay(segments));

        pie.SetAttribute("Wndpos", "20,120,300,300");
        pie.SetAttribute("Org", "150,150");
        pie.SetAttribute("rad", "120");
        pie.SetColours(kStateColours);
        pie.SetSlices(
            {{"Running", 40000}, {"Idle", 20000}, {"Offline", 20000}, {"Estop", 1400}, {"Reserve", 5000}});

        // Both rings share origin, radius and colour, and differ only in position and value.
        for (CCircleControl* ring : {&openRate, &oee}) {
            ring->SetAttribute("Org", "100,100");
            ring->SetAttribute("rad", "80");
            ring->SetColour(0xCDCD79);
        }
        openRate.SetAttribute("Wndpos", "360,120,200,200");
        openRate.SetValue(0.8765);
        oee.SetAttribute("Wndpos", "600,120,200,200");
        oee.SetValue(0.4567);

        line.SetAttribute("Wndpos", "20,440,984,300");
        line.SetAttribute("Org", "40,260");
        line.SetAttribute("XPos", "940,260");
        line.SetAttribute("YPos", "40,20");
        line.SetSeries({LineSeries {Hourly(3), 0x0045FF}, LineSeries {Hourly(9), 0x00D7FF},
            LineSeries {Hourly(14), 0xCDCD79}});
    }

    void Paint(QPainter& painter)
    {
        // Every chart is painted with this same whole-window rectangle.
        const DuiLib::RECT window {0, 0, 1024, 768};
        for (DuiLib::CControlUI* chart :
            std::initializer_list<DuiLib::CControlUI*> {&timeline, &pie, &openRate, &oee, &line})
            chart->DoPaint(painter, window);
    }
};

void BM_PaintAnalysisCharts(benchmark::State& state)
{
    // The charts are built before the loop, so only painting is timed.
    AnalysisCharts charts(static_cast<int>(state.range(0)));
    QImage image(1024, 768, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        charts.Paint(painter);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintAnalysisCharts)->Arg(480)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
