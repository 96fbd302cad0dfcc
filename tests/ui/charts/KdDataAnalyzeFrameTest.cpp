/*
 * Covers two levels. The first is the legend helpers: hours and share of a 24-hour day, plus the
 * fixed table of five known states and their colours. The second is the KdDataAnalyzeFrame window
 * built from the program's real skins. Open hands ChartData to the frame before Create and pumps
 * events, and UiDriver then finds controls by name to read label text, chart contents and a
 * grabbed image. The current model and language are global settings; SetUp and TearDown reset them
 * so that one test's choice does not reach the next. Later tests drive the frame with WM_TIMER
 * messages and with F7 or a click while ShowModal runs.
 */
#include "ui/charts/KdDataAnalyzeFrame.h"

#include "support/ProgramSkins.h"
#include "support/TestSettings.h"
#include "support/UiDriver.h"
#include "toolkit/CPaintManagerUI.h"
#include "toolkit/WinApi.h"
#include "ui/charts/AnalysisStates.h"
#include "ui/charts/CCircleControl.h"
#include "ui/charts/CLineChart.h"
#include "ui/charts/CPieControl.h"
#include "ui/charts/CTimeLineUI.h"
#include "ui/charts/KdDataAnalyzeFrameSkin.h"
#include "ui/framework/DialogSlot.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

using namespace DuiLib;

namespace {

// The COLORREF used for both rings and for the third, info, series of the line chart.
constexpr ChartColour kTeal = 0xCDCD79;

// A day as the adapter reports it: two unknown names among the states.
ChartData SampleDay()
{
    // The timeline adds up to exactly 86400 s, while the pie adds up to 70800 s. Legend shares are
    // still taken of a whole day, so Idle's 3600 s shows as 4.17%.
    ChartData data;
    data.timeLine = {{"Offline", 21600}, {"Running", 19800}, {"Idle", 3600}, {"Warmup", 1800},
        {"Running", 23400}, {"Estop", 600}, {"Reserve", 15600}};
    data.pie = {{"Running", 43200}, {"Idle", 3600}, {"Offline", 21600}, {"Estop", 600}, {"Warmup", 1800}};
    // Line-chart points are (hour, count) pairs.
    data.errors = {{3, 2}, {9, 5}};
    data.warnings = {{1, 1}, {4, 3}, {12, 2}};
    data.infos = {{0, 4}, {23, 1}};
    data.openRate = 0.8765;
    data.oee = 0.4567;
    return data;
}

// The analysis window drawn from the program's own skins.
class AnalyzeFrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp ends the test here if the skin folder cannot be found, and prints the
        // folder it tried.
        ASSERT_TRUE(skins.Found()) << skins.Folder();
        UseModelAndLanguage("Normal", "Chinese");
    }

    void TearDown() override { UseModelAndLanguage("Normal", "Chinese"); }

    // Creates the window at the dialog size of the current model, filled
    // with `data`.
    static std::unique_ptr<KdDataAnalyzeFrame> Open(
        const ChartData& data, const std::string& model = "Normal")
    {
        // Data is set before Create. Data set on an open window only appears at the next refresh
        // tick, as NewDataShowsAtTheNextRefreshTick shows.
        auto frame = std::make_unique<KdDataAnalyzeFrame>();
        frame->SetChartData(data);
        // The window size depends on the panel model, so each model is checked at its own dialog
        // size.
        const DialogGeometry geometry = DialogGeometry::ForPanel(model);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_NE(frame->Create(
                      nullptr, "Monitor Dashboard", kDialogStyle, 0, 0, 0, geometry.width, geometry.height),
            nullptr);
        // Pumps pending events so the window is laid out and painted before tests read text or
        // pixels.
        UiDriver::ProcessEvents();
        return frame;
    }

    template<typename Chart> static Chart* ChartOf(const KdDataAnalyzeFrame& frame, const char* name)
    {
        // dynamic_cast yields null when the named control is missing or is a different chart type,
        // which callers catch with ASSERT_NE.
        return dynamic_cast<Chart*>(UiDriver(frame.GetHWND()).Find(name));
    }

private:
    ProgramSkins skins;
};

} // namespace

TEST(AnalysisLegend, HoursAndShareOfTheDay)
{
    struct Case {
        double seconds;
        const char* text;
    };
    // 19800 s is 5.5 h, and 19800 / 86400 is 22.916…%, shown as 22.92%. 90000 s shows as 104.17%,
    // so the share is not capped at a day.
    for (const Case& c : {Case {43200, "12.00h(50.00%)"}, Case {19800, "5.50h(22.92%)"},
             Case {0, "0.00h(0.00%)"}, Case {86400, "24.00h(100.00%)"}, Case {90000, "25.00h(104.17%)"}}) {
        EXPECT_EQ(AnalysisLegendText(c.seconds), c.text) << c.seconds;
    }
    // An absurd duration still gives the whole text, not a cut one.
    EXPECT_EQ(AnalysisLegendText(1e300).back(), ')');
}

TEST(AnalysisLegend, KnowsTheFiveStatesOnly)
{
    // The lookup is case-sensitive ("running" is not found), and "Warmup" is not one of the known
    // states.
    EXPECT_STREQ(FindAnalysisState("Running")->legendLabel, "Lab_Run");
    EXPECT_STREQ(FindAnalysisState("Offline")->legendLabel, "Lab_Off");
    EXPECT_EQ(FindAnalysisState("running"), nullptr);
    EXPECT_EQ(FindAnalysisState("Warmup"), nullptr);
    const ChartColourMap colours = AnalysisStateColours();
    EXPECT_EQ(colours.size(), 5u);
    // ChartColourToArgb reverses the COLORREF byte order and makes the colour opaque.
    EXPECT_EQ(ChartColourToArgb(colours.at("Idle")), 0xFFFFD700u);
    EXPECT_EQ(ChartColourToArgb(colours.at("Running")), 0xFF2E8B57u);
    EXPECT_EQ(ChartColourToArgb(colours.at("Offline")), 0xFFC7C7C7u);
    EXPECT_EQ(ChartColourToArgb(colours.at("Estop")), 0xFFFF4500u);
    EXPECT_EQ(ChartColourToArgb(colours.at("Reserve")), 0xFFE3DAFBu);
}

TEST_F(AnalyzeFrameTest, SkinFollowsTheLanguageOnModel)
{
    struct Case {
        const char* model;
        const char* language;
        const char* skin;
    };
    // The skin follows the language alone, and matching is exact: lowercase "english" gets the
    // Chinese skin. Every skin must hold all five charts and the Lab_Run legend label.
    for (const Case& c :
        {Case {"PX20", "English", "skin_analychart_en.xml"}, Case {"PX10", "Chinese", "skin_analychart.xml"},
            Case {"Normal", "English", "skin_analychart_en.xml"},
            Case {"Normal", "english", "skin_analychart.xml"}}) {
        UseModelAndLanguage(c.model, c.language);
        auto frame = Open(SampleDay(), c.model);
        EXPECT_EQ(frame->GetSkinFile(), c.skin) << c.model << " " << c.language;
        UiDriver ui(frame->GetHWND());
        for (const char* chart : {"TimeLine1", "Pie1", "CirCle1", "CirCle2", "Line1"})
            EXPECT_TRUE(ui.Exists(chart)) << chart << " in " << c.skin;
        EXPECT_EQ(ui.Text("Lab_Run"), "12.00h(50.00%)") << c.skin;
        frame->Close(1);
    }
}

TEST_F(AnalyzeFrameTest, ChartsAndLegendComeFromTheHandedData)
{
    const ChartData day = SampleDay();
    auto frame = Open(day);
    UiDriver ui(frame->GetHWND());

    // The legend comes from the pie entries. Offline 21600 s is 6 h and 25%; E-stop 600 s is
    // 0.1666 h, shown as 0.17h and 0.69%.
    EXPECT_EQ(ui.Text("Lab_Run"), "12.00h(50.00%)");
    EXPECT_EQ(ui.Text("Lab_Idle"), "1.00h(4.17%)");
    EXPECT_EQ(ui.Text("Lab_Off"), "6.00h(25.00%)");
    EXPECT_EQ(ui.Text("Lab_Estop"), "0.17h(0.69%)");
    // No pie entry: the skin's placeholder is cleared, not left standing.
    EXPECT_EQ(ui.Text("Lab_Reserve"), "");

    auto* timeLine = ChartOf<CTimeLineUI>(*frame, "TimeLine1");
    ASSERT_NE(timeLine, nullptr);
    // Timeline segments reach the chart unchanged, including the repeated Running and the names
    // without a known state.
    EXPECT_EQ(timeLine->GetSegments(), day.timeLine);
    EXPECT_EQ(timeLine->GetColours(), AnalysisStateColours());

    auto* pie = ChartOf<CPieControl>(*frame, "Pie1");
    ASSERT_NE(pie, nullptr);
    EXPECT_EQ(pie->GetSlices(), day.pie);
    EXPECT_EQ(pie->GetColours(), AnalysisStateColours());

    auto* openRate = ChartOf<CCircleControl>(*frame, "CirCle1");
    auto* oee = ChartOf<CCircleControl>(*frame, "CirCle2");
    ASSERT_NE(openRate, nullptr);
    ASSERT_NE(oee, nullptr);
    EXPECT_DOUBLE_EQ(openRate->GetValue(), 0.8765);
    EXPECT_DOUBLE_EQ(oee->GetValue(), 0.4567);
    EXPECT_EQ(openRate->GetColour(), kTeal);
    EXPECT_EQ(oee->GetColour(), kTeal);

    auto* line = ChartOf<CLineChart>(*frame, "Line1");
    ASSERT_NE(line, nullptr);
    // Series order is errors, warnings, infos, each with its fixed colour.
    const CLineChart::Series& series = line->GetSeries();
    EXPECT_EQ(series[0].points, day.errors);
    EXPECT_EQ(series[0].colour, 0x0045FFu);
    EXPECT_EQ(series[1].points, day.warnings);
    EXPECT_EQ(series[1].colour, 0x00D7FFu);
    EXPECT_EQ(series[2].points, day.infos);
    EXPECT_EQ(series[2].colour, kTeal);
    frame->Close(1);
}

TEST_F(AnalyzeFrameTest, RepeatedStateShowsItsLastEntry)
{
    ChartData data;
    // The legend does not add the two entries together (that would be 7.50h); the later 19800 s
    // entry gives 5.50h.
    data.pie = {{"Idle", 7200}, {"Idle", 19800}};
    auto frame = Open(data);
    EXPECT_EQ(UiDriver(frame->GetHWND()).Text("Lab_Idle"), "5.50h(22.92%)");
    frame->Close(1);
}

TEST_F(AnalyzeFrameTest, EmptyDataShowsEmptyChartsAndNoLegend)
{
    auto frame = Open(ChartData {});
    UiDriver ui(frame->GetHWND());
    // Every known state's legend label must be cleared when there is no pie data.
    for (const AnalysisState& state : kAnalysisStates)
        EXPECT_EQ(ui.Text(state.legendLabel), "") << state.legendLabel;

    const QImage image = ui.Grab();
    auto* pie = ChartOf<CPieControl>(*frame, "Pie1");
    auto* ring = ChartOf<CCircleControl>(*frame, "CirCle1");
    ASSERT_NE(pie, nullptr);
    ASSERT_NE(ring, nullptr);
    // The pie's centre is the white surface; the ring is grey all round.
    const QPoint pieCentre = QPoint(pie->GetPos().left, pie->GetPos().top) + pie->GetCircle().origin;
    // Offset by (5, 5) so the sample avoids the exact centre pixel; with no slices the surface
    // there is white.
    EXPECT_EQ(image.pixel(pieCentre + QPoint(5, 5)), 0xFFFFFFFFu);
    const QPoint ringCentre = QPoint(ring->GetPos().left, ring->GetPos().top) + ring->GetCircle().origin;
    const int radius = static_cast<int>(ring->GetCircle().radius);
    // At value 0 the grey rest arc covers the full turn, so all four compass points on the radius
    // are grey.
    for (const QPoint& onRing :
        {QPoint(radius, 0), QPoint(0, radius), QPoint(-radius, 0), QPoint(0, -radius)})
        EXPECT_EQ(image.pixel(ringCentre + onRing), 0xFFC7C7C7u) << onRing.x() << "," << onRing.y();
    frame->Close(1);
}

TEST_F(AnalyzeFrameTest, DrawnWindowShowsStateColoursAndTealRing)
{
    ChartData data;
    // Two equal halves: Running sweeps 0–180° and E-stop 180–360°.
    data.pie = {{"Running", 43200}, {"Estop", 43200}};
    data.timeLine = {{"Idle", 43200}, {"Warmup", 43200}};
    data.openRate = 0.5;
    auto frame = Open(data);
    const QImage image = UiDriver(frame->GetHWND()).Grab();

    // Running fills the lower half (3 o'clock clockwise to 9), E-stop the upper.
    auto* pie = ChartOf<CPieControl>(*frame, "Pie1");
    ASSERT_NE(pie, nullptr);
    const QPoint pieCentre = QPoint(pie->GetPos().left, pie->GetPos().top) + pie->GetCircle().origin;
    // Half the radius keeps the sample well inside each slice, away from the boundaries between
    // slices.
    const int half = static_cast<int>(pie->GetCircle().radius / 2);
    EXPECT_EQ(image.pixel(pieCentre + QPoint(0, half)), 0xFF2E8B57u);
    EXPECT_EQ(image.pixel(pieCentre + QPoint(0, -half)), 0xFFFF4500u);

    // The ring is teal for the first half turn, grey for the rest.
    auto* ring = ChartOf<CCircleControl>(*frame, "CirCle1");
    ASSERT_NE(ring, nullptr);
    const QPoint ringCentre = QPoint(ring->GetPos().left, ring->GetPos().top) + ring->GetCircle().origin;
    const int radius = static_cast<int>(ring->GetCircle().radius);
    EXPECT_EQ(image.pixel(ringCentre + QPoint(0, radius)), 0xFF79CDCDu);
    EXPECT_EQ(image.pixel(ringCentre + QPoint(0, -radius)), 0xFFC7C7C7u);

    // Idle for the first half of the bar, black (unknown state) after it.
    auto* timeLine = ChartOf<CTimeLineUI>(*frame, "TimeLine1");
    ASSERT_NE(timeLine, nullptr);
    // GetBar is relative to the control, so it is moved by the control's position into window
    // coordinates.
    const QRect bar = timeLine->GetBar().translated(timeLine->GetPos().left, timeLine->GetPos().top);
    // Samples at a quarter and three quarters of the bar width, each in the middle of a half-day
    // block.
    EXPECT_EQ(image.pixel(bar.left() + bar.width() / 4, bar.center().y()), 0xFFFFD700u);
    EXPECT_EQ(image.pixel(bar.left() + 3 * bar.width() / 4, bar.center().y()), 0xFF000000u);
    frame->Close(1);
}

TEST_F(AnalyzeFrameTest, NewDataShowsAtTheNextRefreshTick)
{
    auto frame = Open(ChartData {});
    UiDriver ui(frame->GetHWND());
    ChartData later = SampleDay();
    // Data handed to an open window stays unseen until a refresh tick: the label is still empty
    // and the ring is still 0.
    frame->SetChartData(later);
    UiDriver::ProcessEvents();
    EXPECT_EQ(ui.Text("Lab_Run"), "");
    EXPECT_DOUBLE_EQ(ChartOf<CCircleControl>(*frame, "CirCle1")->GetValue(), 0.0);

    // Other timers are not the refresh.
    SendMessage(frame->GetHWND(), WM_TIMER, KdDataAnalyzeFrame::kRefreshTimer + 1);
    EXPECT_EQ(ui.Text("Lab_Run"), "");

    SendMessage(frame->GetHWND(), WM_TIMER, KdDataAnalyzeFrame::kRefreshTimer);
    UiDriver::ProcessEvents();
    EXPECT_EQ(ui.Text("Lab_Run"), "12.00h(50.00%)");
    EXPECT_DOUBLE_EQ(ChartOf<CCircleControl>(*frame, "CirCle1")->GetValue(), 0.8765);
    EXPECT_EQ(ChartOf<CTimeLineUI>(*frame, "TimeLine1")->GetSegments(), later.timeLine);

    // Cleared data (no adapter) clears the legend at the tick after.
    frame->SetChartData(ChartData {});
    // A refresh with empty ChartData empties the legend and the line series again.
    SendMessage(frame->GetHWND(), WM_TIMER, KdDataAnalyzeFrame::kRefreshTimer);
    EXPECT_EQ(ui.Text("Lab_Run"), "");
    EXPECT_TRUE(ChartOf<CLineChart>(*frame, "Line1")->GetSeries()[0].points.empty());
    frame->Close(1);
}

TEST_F(AnalyzeFrameTest, RefreshesEveryMinute)
{
    // Pins the refresh timer id and its 60000 ms period.
    EXPECT_EQ(KdDataAnalyzeFrame::kRefreshTimer, 3u);
    EXPECT_EQ(KdDataAnalyzeFrame::kRefreshPeriodMs, 60000u);
}

TEST_F(AnalyzeFrameTest, BackKeyClosesOnThePanelsWithItsPicture)
{
    struct Case {
        const char* model;
        const char* normal;
        const char* pressed;
    };
    for (const Case& c : {Case {"PX10", "PX10E-F7-0.png", "PX10E-F7-1.png"},
             Case {"PX20", "PX20-F7-0.png", "PX20-F7-1.png"}}) {
        UseModelAndLanguage(c.model, "English");
        auto frame = Open(SampleDay(), c.model);
        UiDriver ui(frame->GetHWND());
        // On the panel models the close button shows a picture specific to each model, swapped for
        // the pressed picture while F7 is held.
        CControlUI* close = ui.Find(AnalysisWindow::BtnClose);
        ASSERT_NE(close, nullptr);
        EXPECT_EQ(close->GetBkImage(), c.normal);
        std::string pressedImage;
        UINT result = 0;
        // ShowModal blocks in its own loop. The zero-delay single shot runs inside that loop,
        // presses F7, records the pressed image, then releases F7, and the release closes the
        // dialog with 1.
        QTimer::singleShot(0, [&] {
            ui.KeyDown(VK_F7);
            pressedImage = close->GetBkImage();
            ui.KeyUp(VK_F7);
        });
        result = frame->ShowModal();
        EXPECT_EQ(pressedImage, c.pressed) << c.model;
        EXPECT_EQ(result, 1u) << c.model;
    }
}

TEST_F(AnalyzeFrameTest, CloseButtonClosesOnTheDesktop)
{
    auto frame = Open(SampleDay());
    UiDriver ui(frame->GetHWND());
    UINT result = 0;
    bool clicked = false;
    // The click likewise has to run inside ShowModal's loop. Click reports whether the button was
    // found and clicked.
    QTimer::singleShot(0, [&] { clicked = ui.Click(AnalysisWindow::BtnClose); });
    result = frame->ShowModal();
    EXPECT_TRUE(clicked);
    EXPECT_EQ(result, 1u);
}
