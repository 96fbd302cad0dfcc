/*
 * Tests the chart controls without drawing them. ParseChartInts reads the numbers out of attribute
 * text. CChartBuilderCallBack turns an exact class name into a chart control. Each chart takes its
 * geometry from its own named attributes and passes any other attribute to its DuiLib base. Wndpos
 * fixes a chart's place whatever the layout asks for.
 */
#include "ui/charts/CChartBuilderCallBack.h"
#include "ui/charts/CCircleControl.h"
#include "ui/charts/CLineChart.h"
#include "ui/charts/CPieControl.h"
#include "ui/charts/CTimeLineUI.h"

#include <climits>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

struct IntsCase {
    const char* value;
    std::vector<int> numbers;
};

// Lets gtest print a failing case as its quoted input text.
void PrintTo(const IntsCase& c, std::ostream* os)
{
    *os << '"' << c.value << '"';
}

class ChartInts : public testing::TestWithParam<IntsCase> { };

// Reads up to 4 integers, each followed by any one separator character. Signs are allowed, missing
// places read as 0, and out-of-range values clamp to INT_MAX or INT_MIN.
TEST_P(ChartInts, ReadNumbersEachFollowedByOneSeparator)
{
    EXPECT_EQ(ParseChartInts(GetParam().value, 4), GetParam().numbers);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChartInts,
    testing::Values(IntsCase {"10,20,300,200", {10, 20, 300, 200}}, IntsCase {"1;2 3x4", {1, 2, 3, 4}},
        IntsCase {"-3,+4", {-3, 4, 0, 0}}, IntsCase {"", {0, 0, 0, 0}},
        IntsCase {"7,,9", {7, 0, 9, 0}} /* an empty place reads as 0 */,
        IntsCase {"99999999999,-99999999999", {INT_MAX, INT_MIN, 0, 0}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

struct ClassCase {
    const char* className;
    // A base class interface that the chart must also answer to.
    const char* baseInterface;
};

void PrintTo(const ClassCase& c, std::ostream* os)
{
    *os << c.className;
}

class ChartClasses : public testing::TestWithParam<ClassCase> { };

TEST_P(ChartClasses, BuilderCreatesTheChartOfTheClassName)
{
    CChartBuilderCallBack callback;
    // The unique_ptr takes ownership of the control that the builder creates.
    std::unique_ptr<DuiLib::CControlUI> control(callback.CreateControl(GetParam().className));
    ASSERT_NE(control, nullptr);
    EXPECT_STREQ(control->GetClass(), GetParam().className);
    EXPECT_EQ(control->GetInterface(GetParam().className), control.get());
    EXPECT_NE(control->GetInterface(GetParam().baseInterface), nullptr);
    // An unrelated interface name gives null.
    EXPECT_EQ(control->GetInterface("Button"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Charts, ChartClasses,
    testing::Values(ClassCase {"TimeLine", "Control"}, ClassCase {"CirCle", "Control"},
        ClassCase {"Pie", "Label"}, ClassCase {"Line", "Control"}),
    [](const auto& info) { return std::string(info.param.className); });

TEST(CChartBuilderCallBack, OtherNamesGiveNoControl)
{
    CChartBuilderCallBack callback;
    // Matching is exact, so case, a trailing space and names of other controls give no control.
    for (const char* name : {"Circle", "timeline", "Pie ", "Label", "DataManaget", ""})
        EXPECT_EQ(callback.CreateControl(name), nullptr) << name;
    // A null name gives null rather than failing.
    EXPECT_EQ(callback.CreateControl(nullptr), nullptr);
}

TEST(ChartAttributes, RoundChartsTakeCentreAndRadius)
{
    CPieControl pie;
    // A pie starts at origin (0, 0) with radius 50 until Org and rad are set.
    EXPECT_EQ(pie.GetCircle().origin, QPoint(0, 0));
    EXPECT_EQ(pie.GetCircle().radius, 50.0);
    pie.SetAttribute("Org", "80,70");
    pie.SetAttribute("rad", "45");
    EXPECT_EQ(pie.GetCircle().origin, QPoint(80, 70));
    EXPECT_EQ(pie.GetCircle().radius, 45.0);

    CCircleControl ring;
    ring.SetAttribute("Org", "30,40");
    ring.SetAttribute("rad", "25");
    EXPECT_EQ(ring.GetCircle().origin, QPoint(30, 40));
    EXPECT_EQ(ring.GetCircle().radius, 25.0);
}

TEST(ChartAttributes, LineChartTakesItsAxes)
{
    CLineChart line;
    line.SetAttribute("Org", "40,220");
    line.SetAttribute("XPos", "500,220");
    line.SetAttribute("YPos", "40,40");
    EXPECT_EQ(line.GetOrigin(), QPoint(40, 220));
    EXPECT_EQ(line.GetXEnd(), QPoint(500, 220));
    EXPECT_EQ(line.GetYEnd(), QPoint(40, 40));
}

TEST(ChartAttributes, TimeLineTakesTheBarEdges)
{
    CTimeLineUI timeline;
    timeline.SetAttribute("UIPos", "10,5,410,35");
    // UIPos holds left, top, right and bottom, so 10,5,410,35 becomes a bar 400 wide and 30 high
    // at (10, 5).
    EXPECT_EQ(timeline.GetBar(), QRect(10, 5, 400, 30));
}

TEST(ChartAttributes, OtherAttributesGoToTheBase)
{
    CPieControl pie;
    pie.SetAttribute("name", "Pie1");
    // Attribute names are case sensitive, so "org" goes to the base and leaves the origin
    // unchanged.
    pie.SetAttribute("org", "5,5") /* names are exact */;
    EXPECT_EQ(pie.GetName(), "Pie1");
    EXPECT_EQ(pie.GetCircle().origin, QPoint(0, 0));
}

TEST(ChartAttributes, WndposPlacesTheChartWhateverTheLayoutSays)
{
    CTimeLineUI placed;
    // Wndpos holds x, y, width and height: 20,30,400,60 gives the rectangle 20,30,420,90 whatever
    // SetPos asks for.
    placed.SetAttribute("Wndpos", "20,30,400,60");
    placed.SetPos(DuiLib::RECT {0, 0, 100, 100});
    EXPECT_EQ(placed.GetPos(), (DuiLib::RECT {20, 30, 420, 90}));

    CTimeLineUI laidOut;
    laidOut.SetPos(DuiLib::RECT {0, 0, 100, 100});
    EXPECT_EQ(laidOut.GetPos(), (DuiLib::RECT {0, 0, 100, 100})) << "without Wndpos the layout decides";
}

TEST(CCircleControl, StartsEmptyInBlueSixPixelsWide)
{
    CCircleControl ring;
    EXPECT_EQ(ring.GetValue(), 0.0);
    // The colour is held in 0x00BBGGRR order, so 0xFF0000 is the blue that the render test reads
    // as 0xFF0000FF.
    EXPECT_EQ(ring.GetColour(), 0xFF0000u);
    EXPECT_EQ(ring.GetPenWidth(), 6);
}

} // namespace
