/*
 * Tests LayOutLineChart. It takes an origin, the ends of the horizontal and vertical axes, and
 * three series of (hour, count) points. Hours 0–23 span the horizontal axis, and counts are scaled
 * so the largest count in any series reaches the top of the vertical axis. Each series becomes a
 * polyline that starts at the origin and follows its points in list order, with its COLORREF
 * turned into opaque ARGB. Without points only the axes remain, and without a positive count there
 * are no count ticks.
 */
#include "ui/charts/LineChartGeometry.h"

#include <array>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// 20 pixels per hour, 180 pixels up to the top of the vertical axis.
const QPoint kOrigin(40, 220);
// 500 − 40 = 460 px over 23 hours gives 20 px per hour.
const QPoint kXEnd(500, 220);
// 220 − 40 = 180 px of height for the largest count.
const QPoint kYEnd(40, 40);

// Always builds three series, in the order errors, warnings, infos, so missing lists become empty
// series.
LineChartGeometry LayOut(const ChartData::CountItems& errors, const ChartData::CountItems& warnings = {},
    const ChartData::CountItems& infos = {})
{
    const std::array<LineSeries, 3> series {
        LineSeries {errors, 0x0045FF}, LineSeries {warnings, 0x00D7FF}, LineSeries {infos, 0xCDCD79}};
    return LayOutLineChart(kOrigin, kXEnd, kYEnd, series);
}

struct ScaleCase {
    int largest;
    std::vector<const char*> labels;
    std::vector<int> tickYs;
};

// gtest uses this to describe the parameter when a case fails.
void PrintTo(const ScaleCase& c, std::ostream* os)
{
    *os << "largest count " << c.largest;
}

class CountScale : public testing::TestWithParam<ScaleCase> { };

TEST_P(CountScale, TicksAndLabelsFollowTheLargestCount)
{
    const ScaleCase& c = GetParam();
    // The point (4, largest) sets the scale; (0, 1) keeps a second point on the chart.
    const LineChartGeometry geometry = LayOut({{0, 1}, {4, c.largest}});

    std::vector<QString> labels;
    std::vector<int> tickYs;
    for (const ChartTick& tick : geometry.countTicks) {
        labels.push_back(tick.label);
        tickYs.push_back(tick.line.y1());
        // Each count tick runs 6 px right from the vertical axis, and its label starts 20 px left
        // of the axis and 6 px above the tick.
        EXPECT_EQ(tick.line, QLine(40, tick.line.y1(), 46, tick.line.y1()));
        EXPECT_EQ(tick.labelTopLeft, QPoint(20, tick.line.y1() - 6));
    }
    std::vector<QString> expected;
    for (const char* label : c.labels)
        expected.push_back(QString::fromLatin1(label));
    EXPECT_EQ(labels, expected);
    EXPECT_EQ(tickYs, c.tickYs);
    EXPECT_DOUBLE_EQ(geometry.pixelsPerCount, 180.0 / c.largest);
}

// Largest 3 gives three ticks one count apart, at 60 px each (220 − 60 = 160, then 100, 40).
// Larger counts give six ticks 30 px apart. For 13 the step is 13/6 ≈ 2.17, labelled to one
// decimal: 2.2, 4.3 and so on up to 13.0.
INSTANTIATE_TEST_SUITE_P(Cases, CountScale,
    testing::Values(ScaleCase {3, {"1.0", "2.0", "3.0"}, {160, 100, 40}},
        ScaleCase {6, {"1.0", "2.0", "3.0", "4.0", "5.0", "6.0"}, {190, 160, 130, 100, 70, 40}},
        ScaleCase {12, {"2.0", "4.0", "6.0", "8.0", "10.0", "12.0"}, {190, 160, 130, 100, 70, 40}},
        // A largest count that six does not divide keeps the top tick on it.
        ScaleCase {13, {"2.2", "4.3", "6.5", "8.7", "10.8", "13.0"}, {190, 160, 130, 100, 70, 40}},
        ScaleCase {7, {"1.2", "2.3", "3.5", "4.7", "5.8", "7.0"}, {190, 160, 130, 100, 70, 40}}),
    [](const auto& info) { return "Largest" + std::to_string(info.param.largest); });

TEST(LineChartGeometry, NoPointsShowTheAxesOnly)
{
    const LineChartGeometry geometry = LayOut({});
    EXPECT_EQ(geometry.horizontalAxis, QLine(kOrigin, kXEnd));
    EXPECT_EQ(geometry.verticalAxis, QLine(kOrigin, kYEnd));
    EXPECT_TRUE(geometry.countTicks.empty());
    EXPECT_TRUE(geometry.hourTicks.empty());
    EXPECT_TRUE(geometry.series.empty());
}

TEST(LineChartGeometry, HoursZeroToTwentyThreeAlongTheAxis)
{
    // Hour ticks point 5 px up from the axis, and the "0" label sits 10 px left of and 5 px below
    // the origin.
    const LineChartGeometry geometry = LayOut({{5, 2}});
    ASSERT_EQ(geometry.hourTicks.size(), 24u);
    EXPECT_EQ(geometry.hourTicks[0].line, QLine(40, 220, 40, 215));
    EXPECT_EQ(geometry.hourTicks[0].label, "0");
    EXPECT_EQ(geometry.hourTicks[0].labelTopLeft, QPoint(30, 225));
    EXPECT_EQ(geometry.hourTicks[23].line, QLine(500, 220, 500, 215));
    EXPECT_EQ(geometry.hourTicks[23].label, "23");
}

TEST(LineChartGeometry, SinglePointIsOneSegmentFromTheOrigin)
{
    const LineChartGeometry geometry = LayOut({{5, 2}});
    ASSERT_EQ(geometry.series.size(), 3u);
    // (5, 2) with largest count 2 gives 90 px per count, so x = 40 + 5·20 = 140 and y = 220 − 2·90
    // = 40. An empty series is only the origin.
    EXPECT_EQ(geometry.series[0].points, QPolygonF({QPointF(40, 220), QPointF(140, 40)}));
    EXPECT_EQ(geometry.series[0].argb, 0xFFFF4500u);
    EXPECT_EQ(geometry.series[1].points, QPolygonF({QPointF(40, 220)})) << "an empty series draws nothing";
}

TEST(LineChartGeometry, SeriesJoinTheirPointsInListOrderOnOneScale)
{
    // (3, 2) maps to (100, 220 − 36 = 184), and warnings' (12, 10) reaches the top at (280, 40).
    // The info points are kept in list order even though hour 9 comes before hour 1.
    const LineChartGeometry geometry = LayOut({{3, 2}, {9, 5}}, {{12, 10}}, {{9, 1}, {1, 4}});
    ASSERT_EQ(geometry.series.size(), 3u);
    // Largest count 10: 18 pixels per count.
    EXPECT_EQ(geometry.series[0].points, QPolygonF({QPointF(40, 220), QPointF(100, 184), QPointF(220, 130)}));
    EXPECT_EQ(geometry.series[1].points, QPolygonF({QPointF(40, 220), QPointF(280, 40)}));
    EXPECT_EQ(geometry.series[2].points, QPolygonF({QPointF(40, 220), QPointF(220, 202), QPointF(60, 148)}));
    EXPECT_EQ(geometry.series[1].argb, 0xFFFFD700u);
    EXPECT_EQ(geometry.series[2].argb, 0xFF79CDCDu);
}

TEST(LineChartGeometry, CountsOfZeroLieOnTheAxisWithoutCountTicks)
{
    // With no positive count the scale has nothing to divide. Zero and negative counts (−4 at hour
    // 3, so x = 100) are drawn on the axis at y = 220.
    const LineChartGeometry geometry = LayOut({{2, 0}, {6, 0}}, {}, {{3, -4}});
    EXPECT_TRUE(geometry.countTicks.empty());
    EXPECT_EQ(geometry.hourTicks.size(), 24u);
    EXPECT_EQ(geometry.series[0].points, QPolygonF({QPointF(40, 220), QPointF(80, 220), QPointF(160, 220)}));
    EXPECT_EQ(geometry.series[2].points, QPolygonF({QPointF(40, 220), QPointF(100, 220)}));
}

} // namespace
