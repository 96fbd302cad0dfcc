/*
 * Tests LayOutRing, which lays out a percentage ring from a centre, radius, value, COLORREF and
 * pen width. The value arc starts at 0° and sweeps value × 360°, held within 0–360°, and a grey
 * rest arc covers the remaining turn. The text shows the value as a percentage with two decimals.
 * Values of zero or less and NaN show dashes instead, placed at a separate position.
 */
#include "ui/charts/RingGeometry.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace {

struct RingCase {
    double value;
    const char* text;
    double sweep;
    QPoint textTopLeft;
};

void PrintTo(const RingCase& c, std::ostream* os)
{
    *os << c.value;
}

class RingValues : public testing::TestWithParam<RingCase> { };

TEST_P(RingValues, ArcRestAndText)
{
    const RingCase& c = GetParam();
    const RingGeometry geometry = LayOutRing(QPoint(100, 60), 50.0, c.value, 0xCDCD79, 6);

    EXPECT_EQ(geometry.text, QString::fromLatin1(c.text));
    EXPECT_EQ(geometry.textTopLeft, c.textTopLeft);
    EXPECT_DOUBLE_EQ(geometry.valueArc.startAngle, 0.0);
    EXPECT_NEAR(geometry.valueArc.sweepAngle, c.sweep, 1e-9);
    EXPECT_NEAR(geometry.restArc.startAngle, c.sweep, 1e-9);
    EXPECT_NEAR(geometry.restArc.sweepAngle, 360 - c.sweep, 1e-9);
}

const QPoint kFigureAt(80, 50);
const QPoint kDashesAt(90, 50);

// 0.4567 × 360 = 164.412°. 0.00001 sweeps 0.0036° and still prints "0.00%" because it is above
// zero. 1.25 stops the arc at 360° but prints 125.00%.
INSTANTIATE_TEST_SUITE_P(Cases, RingValues,
    testing::Values(RingCase {0.4567, "45.67%", 164.412, kFigureAt}, RingCase {0.0, "-- --%", 0, kDashesAt},
        RingCase {1.0, "100.00%", 360, kFigureAt}, RingCase {0.00001, "0.00%", 0.0036, kFigureAt},
        // Beyond the ring's range the arc stops at full or empty; the text
        // still tells the figure.
        RingCase {1.25, "125.00%", 360, kFigureAt}, RingCase {-0.5, "-- --%", 0, kDashesAt},
        RingCase {std::numeric_limits<double>::quiet_NaN(), "-- --%", 0, kDashesAt}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(RingGeometry, ColoursAndCircle)
{
    const RingGeometry geometry = LayOutRing(QPoint(100, 60), 40.0, 0.5, 0xFF0000, 6);
    // Bounds are the square of side 2 × 40 around (100, 60).
    EXPECT_EQ(geometry.bounds, QRectF(60, 20, 80, 80));
    EXPECT_EQ(geometry.penWidth, 6);
    EXPECT_EQ(geometry.valueArc.argb, 0xFF0000FFu) << "the default colour draws as pure blue";
    // The rest of the ring is always the fixed grey, whatever the value colour.
    EXPECT_EQ(geometry.restArc.argb, 0xFFC7C7C7u);
}

} // namespace
