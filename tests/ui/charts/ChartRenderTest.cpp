/*
 * Paints chart controls into an offscreen Qt image and checks chosen pixels. Each chart fills its
 * Wndpos rectangle with a white surface over a dark window colour, so the tests can tell the
 * chart's surface from the window behind it. Colours are given in 0x00BBGGRR order and read back
 * as ARGB pixels, so 0x578B2E is drawn as 0xFF2E8B57. Thin slanted lines are matched by their
 * antialiased coverage over white rather than by exact values.
 */
#include "ui/charts/CCircleControl.h"
#include "ui/charts/CLineChart.h"
#include "ui/charts/CPieControl.h"
#include "ui/charts/CTimeLineUI.h"

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The window behind the charts, so that the chart's own white surface shows.
constexpr QRgb kWindow = 0xFF102030;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// A round chart of radius 50 in the middle of its 200 x 200 surface.
constexpr const char* kRoundChart = R"(Wndpos="0,0,200,200" Org="100,100" rad="50")";
// 10 pixels per hour, 100 pixels of counts.
constexpr const char* kLineAxes = R"(Org="20,150" XPos="250,150" YPos="20,50")";

QImage Render(DuiLib::CControlUI& chart)
{
    // The image is bigger than every chart, so nothing is clipped and pixels outside Wndpos can be
    // checked.
    QImage image(320, 240, QImage::Format_ARGB32_Premultiplied);
    image.fill(kWindow);
    QPainter painter(&image);
    // The whole image is passed as the area to paint.
    chart.DoPaint(painter, DuiLib::RECT {0, 0, image.width(), image.height()});
    return image;
}

// Compares a pixel of `image` with `expected`, naming the place on failure.
testing::AssertionResult PixelIs(const QImage& image, int x, int y, QRgb expected)
{
    const QRgb actual = image.pixel(x, y);
    if (actual == expected)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
        << "pixel (" << x << ", " << y << ") is " << QString::number(actual, 16).toStdString()
        << ", expected " << QString::number(expected, 16).toStdString();
}

// Whether `pixel` is `colour` laid over white with a coverage of at least
// 40 %, as antialiasing leaves a thin slanted line.
bool CoveredBy(QRgb pixel, QRgb colour)
{
    // Each row pairs the drawn value of one channel with the wanted value of the same channel.
    const int channels[3][2]
        = {{qRed(pixel), qRed(colour)}, {qGreen(pixel), qGreen(colour)}, {qBlue(pixel), qBlue(colour)}};
    int strongest = 0;
    // The channel where the colour lies furthest from white is used to measure the coverage, so
    // the division uses the largest step.
    for (int c = 1; c < 3; ++c)
        strongest = 255 - channels[c][1] > 255 - channels[strongest][1] ? c : strongest;
    // For example, with colour 0xFFFF4500, blue (0) is furthest from white, and a drawn blue of
    // 102 gives (255 - 102) / 255 = 0.6.
    const double coverage = (255.0 - channels[strongest][0]) / (255 - channels[strongest][1]);
    if (coverage < 0.4)
        return false;
    for (const auto& [drawn, wanted] : channels) {
        // Every channel must match white blended toward the colour by that coverage, within 12.
        // With a coverage of 0.6, green must be near 255 - 0.6 * 186 = 143.4.
        if (std::abs(drawn - (255 - coverage * (255 - wanted))) > 12)
            return false;
    }
    return true;
}

// Whether a thin line of `colour` passes next to (x, y).
testing::AssertionResult LineNear(const QImage& image, int x, int y, QRgb colour)
{
    // The 3 by 3 neighbourhood allows for the line falling one pixel either way.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (CoveredBy(image.pixel(x + dx, y + dy), colour))
                return testing::AssertionSuccess();
        }
    }
    return testing::AssertionFailure()
        << "no line of " << QString::number(colour, 16).toStdString() << " at (" << x << ", " << y << ")";
}

TEST(ChartRender, TimeLineBlocksOutlineAndSurface)
{
    CTimeLineUI timeline;
    timeline.SetAttribute("Wndpos", "10,20,200,60");
    // The chart covers x 10 to 210 and y 20 to 80, and the bar covers x 10 to 110 and y 30 to 60.
    // Each block of 30000 seconds is 30000 / 86400 of the bar's 100 pixels, about 34.7.
    timeline.SetAttribute("UIPos", "0,10,100,40");
    timeline.SetColours({{"Running", 0x578B2E}});
    timeline.SetSegments({{"Running", 30000}, {"Unknown", 30000}});
    const QImage image = Render(timeline);

    // The sample points sit in the middle of the first block and of the second block, and past
    // both.
    EXPECT_TRUE(PixelIs(image, 10 + 17, 45, 0xFF2E8B57));
    EXPECT_TRUE(PixelIs(image, 10 + 34 + 17, 45, kBlack)) << "a state without a colour is black";
    EXPECT_TRUE(PixelIs(image, 10 + 34 + 35 + 10, 45, kWhite)) << "the rest of the day stays empty";
    EXPECT_TRUE(PixelIs(image, 10 + 100, 45, kBlack)) << "right edge of the outline";
    EXPECT_TRUE(PixelIs(image, 10 + 150, 45, kWhite)) << "the chart's surface";
    EXPECT_TRUE(PixelIs(image, 5, 45, kWindow)) << "nothing outside Wndpos";
    EXPECT_TRUE(PixelIs(image, 10 + 50, 20 + 61, kWindow)) << "nothing below Wndpos";
}

TEST(ChartRender, PieHalfDayFillsTheLowerHalf)
{
    CPieControl pie;
    pie.SetAttributeList(kRoundChart);
    pie.SetColours({{"Running", 0x578B2E}});
    // 43200 seconds is half of a 86400-second day, so the slice covers half of the disc.
    pie.SetSlices({{"Running", 43200}});
    const QImage image = Render(pie);

    // Clockwise from 3 o'clock to 9 o'clock runs through 6 o'clock.
    EXPECT_TRUE(PixelIs(image, 100, 130, 0xFF2E8B57));
    EXPECT_TRUE(PixelIs(image, 70, 105, 0xFF2E8B57));
    EXPECT_TRUE(PixelIs(image, 130, 105, 0xFF2E8B57));
    EXPECT_TRUE(PixelIs(image, 100, 70, kWhite));
    EXPECT_TRUE(PixelIs(image, 100, 160, kWhite)) << "outside the radius";
}

TEST(ChartRender, RingQuarterIsColouredFromThreeToSixOClock)
{
    CCircleControl ring;
    ring.SetAttributeList(kRoundChart);
    // 0.25 colours a quarter of the ring. (135, 135) is 45 degrees past 3 o'clock, and lies about
    // 49.5 pixels from the centre, on the radius of 50.
    ring.SetValue(0.25);
    const QImage image = Render(ring);

    // 45 degrees clockwise from 3 o'clock, on the circle: the blue arc.
    EXPECT_TRUE(PixelIs(image, 135, 135, 0xFF0000FF));
    EXPECT_TRUE(PixelIs(image, 100, 50, 0xFFC7C7C7)) << "12 o'clock is in the grey rest";
    EXPECT_TRUE(PixelIs(image, 65, 135, 0xFFC7C7C7)) << "7:30 is in the grey rest";
}

TEST(ChartRender, EmptyRingIsGreyAllRound)
{
    CCircleControl ring;
    ring.SetAttributeList(kRoundChart);
    const QImage image = Render(ring);

    // With no value set, the four compass points of the ring are all grey.
    for (const QPoint& point : {QPoint(150, 100), QPoint(100, 150), QPoint(50, 100), QPoint(100, 50)})
        EXPECT_TRUE(PixelIs(image, point.x(), point.y(), 0xFFC7C7C7));
}

TEST(ChartRender, LineChartSinglePointFromTheOrigin)
{
    CLineChart line;
    line.SetAttribute("Wndpos", "10,10,300,200");
    line.SetAttributeList(kLineAxes);
    // One series with the single point at hour 5 and count 2, plus two empty series that draw
    // nothing.
    line.SetSeries({LineSeries {{{5, 2}}, 0x0045FF}, LineSeries {}, LineSeries {}});
    const QImage image = Render(line);

    // 10 pixels per hour, 50 per count: from (20, 150) to (70, 50), inside
    // the chart whose corner is at (10, 10).
    EXPECT_TRUE(LineNear(image, 10 + 45, 10 + 100, 0xFFFF4500));
    EXPECT_FALSE(LineNear(image, 10 + 95, 10 + 100, 0xFFFF4500)) << "the line ends at hour 5";
    EXPECT_TRUE(PixelIs(image, 10 + 100, 10 + 150, kBlack)) << "hour axis";
    EXPECT_TRUE(PixelIs(image, 10 + 20, 10 + 100, kBlack)) << "count axis";
    // The tick of count 2 is 100 pixels above the axis, and is checked just right of the count
    // axis.
    EXPECT_TRUE(PixelIs(image, 10 + 22, 10 + 50, kBlack)) << "tick of count 2";
}

TEST(ChartRender, LineChartWithoutPointsShowsOnlyTheAxes)
{
    CLineChart line;
    line.SetAttribute("Wndpos", "0,0,300,200");
    line.SetAttributeList(kLineAxes);
    const QImage image = Render(line);

    EXPECT_TRUE(PixelIs(image, 100, 150, kBlack));
    EXPECT_TRUE(PixelIs(image, 30, 147, kWhite)) << "no hour ticks";
    // Every pixel in the band from just below the hour axis at y 150 down to the bottom of the
    // chart must stay white.
    int marked = 0;
    for (int y = 152; y < 200; ++y) {
        for (int x = 0; x < 300; ++x)
            marked += image.pixel(x, y) != kWhite ? 1 : 0;
    }
    EXPECT_EQ(marked, 0) << "no hour labels below the axis";
}

} // namespace
