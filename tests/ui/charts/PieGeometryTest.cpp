/*
 * Tests LayOutPie, which turns (state, seconds) slices into arcs on the square around a centre.
 * Each slice starts where the previous one ended, at 0° for the first, and sweeps one degree per
 * 240 s, so 86400 s is a full 360°. Slices take their colour from the state-name map, in opaque
 * ARGB, or black when the name has no entry.
 */
#include "ui/charts/PieGeometry.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace {

struct SliceCase {
    const char* what;
    std::vector<double> seconds;
    std::vector<std::pair<double, double>> startAndSweep;
};

void PrintTo(const SliceCase& c, std::ostream* os)
{
    *os << c.what;
}

class PieSlices : public testing::TestWithParam<SliceCase> { };

TEST_P(PieSlices, TurnOneDegreePer240SecondsFromThreeOClock)
{
    ChartData::StateValues slices;
    for (double seconds : GetParam().seconds)
        slices.emplace_back("Idle", seconds);
    // The colour map is empty because only the angles are checked here.
    const PieGeometry geometry = LayOutPie(QPointF(100, 80), 50.0, slices, {});

    std::vector<std::pair<double, double>> angles;
    for (const ChartArc& slice : geometry.slices)
        angles.emplace_back(slice.startAngle, slice.sweepAngle);
    EXPECT_EQ(angles, GetParam().startAndSweep) << GetParam().what;
}

// 43200 / 240 = 180°. In the last case the negative and NaN durations sweep 0°, so the 3600 s
// slice (15°) still starts at 0°.
INSTANTIATE_TEST_SUITE_P(Cases, PieSlices,
    testing::Values(SliceCase {"half a day is half the circle", {43200}, {{0, 180}}},
        SliceCase {"slices follow each other", {21600, 43200, 21600}, {{0, 90}, {90, 180}, {270, 90}}},
        SliceCase {"a full day", {86400}, {{0, 360}}}, SliceCase {"no slices", {}, {}},
        SliceCase {"unusable durations are empty", {-600, std::numeric_limits<double>::quiet_NaN(), 3600},
            {{0, 0}, {0, 0}, {0, 15}}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(PieGeometry, SquareAroundTheCentreAndColoursByName)
{
    const PieGeometry geometry
        = LayOutPie(QPointF(100, 80), 50.0, {{"Running", 100}, {"Unknown", 100}}, {{"Running", 0x578B2E}});
    // Bounds run from centre − radius with a side of twice the radius: (50, 30, 100, 100).
    EXPECT_EQ(geometry.bounds, QRectF(50, 30, 100, 100));
    ASSERT_EQ(geometry.slices.size(), 2u);
    EXPECT_EQ(geometry.slices[0].argb, 0xFF2E8B57u);
    EXPECT_EQ(geometry.slices[1].argb, 0xFF000000u);
}

} // namespace
