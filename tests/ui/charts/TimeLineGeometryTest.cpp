/*
 * Tests LayOutTimeLine, which splits a bar among (state, seconds) segments, with a full day
 * filling the bar's width. Each block's width is the truncated pixel count. The dropped fractions
 * are summed, and once that carry exceeds one pixel a block gets one extra pixel and the carry
 * drops by one. Blocks follow each other from the bar's left edge and take their state's colour,
 * or black. The outline is always the bar itself. ChartColourToArgb and ChartColourOf, the colour
 * helpers, are checked at the end.
 */
#include "ui/charts/TimeLineGeometry.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace {

const QRect kBar(10, 20, 100, 30);
const ChartColourMap kColours {{"Running", 0x578B2E}, {"Idle", 0x00D7FF}};

std::vector<int> Widths(const TimeLineGeometry& geometry)
{
    std::vector<int> widths;
    for (const TimeLineBlock& block : geometry.blocks)
        widths.push_back(block.rect.width());
    return widths;
}

struct WidthCase {
    const char* what;
    int barWidth;
    std::vector<double> seconds;
    std::vector<int> widths;
};

void PrintTo(const WidthCase& c, std::ostream* os)
{
    *os << c.what;
}

class TimeLineWidths : public testing::TestWithParam<WidthCase> { };

TEST_P(TimeLineWidths, CarryTheDroppedFractions)
{
    ChartData::StateValues segments;
    for (double seconds : GetParam().seconds)
        segments.emplace_back("Running", seconds);
    const QRect bar(10, 20, GetParam().barWidth, 30);
    EXPECT_EQ(Widths(LayOutTimeLine(bar, segments, kColours)), GetParam().widths) << GetParam().what;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(Cases, TimeLineWidths,
    testing::Values(WidthCase {"two 30000 s, carry passes 1 in the second", 100, {30000, 30000}, {34, 35}},
        WidthCase {"halves of a day", 100, {43200, 43200}, {50, 50}},
        WidthCase {"short states collect their fractions", 100, {600, 600, 600, 600}, {0, 1, 1, 0}},
        // 675 pixels make 1/128 pixel per second, so every fraction is exact:
        // each 5400 s state is 42 3/16 pixels, and a carry of exactly 1.0
        // (the last state) does not exceed 1.
        WidthCase {"a carry must exceed one pixel", 675, std::vector<double>(16, 5400.0),
            {42, 42, 42, 42, 42, 43, 42, 42, 42, 42, 43, 42, 42, 42, 42, 42}},
        WidthCase {"unusable durations take no room", 100, {-3600, kNaN, kInfinity, 43200}, {0, 0, 0, 50}},
        WidthCase {"a bar of no width", 0, {43200, 43200}, {0, 0}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(TimeLineGeometry, BlocksFollowEachOtherAcrossTheBar)
{
    const ChartData::StateValues segments {{"Idle", 30000}, {"Running", 30000}, {"Estop", 26400}};
    const TimeLineGeometry geometry = LayOutTimeLine(kBar, segments, kColours);

    ASSERT_EQ(geometry.blocks.size(), 3u);
    // 34 px from x 10 ends at 44, and 35 px from there ends at 79.
    EXPECT_EQ(geometry.blocks[0].rect, QRect(10, 20, 34, 30));
    EXPECT_EQ(geometry.blocks[1].rect, QRect(44, 20, 35, 30));
    EXPECT_EQ(geometry.blocks[2].rect.left(), 79);
    EXPECT_EQ(geometry.blocks[0].argb, 0xFFFFD700u);
    EXPECT_EQ(geometry.blocks[1].argb, 0xFF2E8B57u);
    // Estop has no entry in kColours.
    EXPECT_EQ(geometry.blocks[2].argb, 0xFF000000u) << "a state without a colour is black";
    EXPECT_EQ(geometry.outline, kBar);
}

TEST(TimeLineGeometry, NoSegmentsLeaveTheOutlineOnly)
{
    const TimeLineGeometry geometry = LayOutTimeLine(kBar, {}, kColours);
    EXPECT_TRUE(geometry.blocks.empty());
    EXPECT_EQ(geometry.outline, kBar);
}

TEST(TimeLineGeometry, AbsurdDurationsStayWithinIntegerPixels)
{
    // Two 1e300 s segments push the third block past the bar's right edge, and the test expects
    // its width to stay non-negative.
    const ChartData::StateValues segments {{"Idle", 1e300}, {"Idle", 1e300}, {"Running", 3600}};
    const TimeLineGeometry geometry = LayOutTimeLine(kBar, segments, kColours);
    ASSERT_EQ(geometry.blocks.size(), 3u);
    EXPECT_GT(geometry.blocks[2].rect.left(), kBar.right());
    EXPECT_GE(geometry.blocks[2].rect.width(), 0);
}

TEST(ChartColour, DrawsTheColorrefOpaque)
{
    EXPECT_EQ(ChartColourToArgb(0x578B2E), 0xFF2E8B57u);
    EXPECT_EQ(ChartColourToArgb(0xFF0000), 0xFF0000FFu);
    // Only the low three bytes are used, and the alpha is always 0xFF. A name missing from the map
    // gives opaque black.
    EXPECT_EQ(ChartColourToArgb(0xAB0045FF), 0xFFFF4500u) << "the top byte is ignored";
    EXPECT_EQ(ChartColourOf({}, "Reserve"), 0xFF000000u);
}

} // namespace
