/*
 * Exercises ChartData, which parses a chart reply into a uuid, two rates, two state lists whose
 * values arrive as numeric text, and three lists of integer key/count pairs. Parse is called again
 * on the same object, and each call clears the earlier lists before reading. It keeps whatever it
 * read before an error and prints parse_error or type_error to stdout. StateHours turns the pie's
 * seconds into hours, and Total sums counts without 32-bit overflow.
 */
#include "link/ChartData.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// "1.5e3" is valid numeric text, while "abc" is not and is expected to read as 0.0. The integral
// OEE of 1 still reads as a double.
const char* kReply = R"({"ID":"ADAPTER_REP_CHARTDATA","uuid":"U1","OpenRate":0.75,"OEE":1,
    "TimeLineItems":[{"key":"Running","value":"3600"},{"key":"Idle","value":"1.5e3"}],
    "PieItems":[{"key":"Running","value":"7200"},{"key":"Estop","value":"abc"},{"key":"Offline","value":"900.5"}],
    "ErrorItems":[{"key":1,"value":4}],"WarningItems":[{"key":2,"value":5},{"key":3,"value":6}],
    "InfoItems":[]})";

} // namespace

TEST(ChartData, ReadsEveryList)
{
    ChartData chart;
    chart.Parse(kReply);
    EXPECT_EQ(chart.uuid, "U1");
    EXPECT_DOUBLE_EQ(chart.openRate, 0.75);
    EXPECT_DOUBLE_EQ(chart.oee, 1.0);
    // Timeline values are parsed from strings, so "1.5e3" becomes 1500.
    EXPECT_EQ(chart.timeLine, (ChartData::StateValues {{"Running", 3600.0}, {"Idle", 1500.0}}));
    EXPECT_EQ(chart.pie, (ChartData::StateValues {{"Running", 7200.0}, {"Estop", 0.0}, {"Offline", 900.5}}));
    EXPECT_EQ(chart.errors, (ChartData::CountItems {{1, 4}}));
    EXPECT_EQ(chart.warnings, (ChartData::CountItems {{2, 5}, {3, 6}}));
    EXPECT_TRUE(chart.infos.empty());
}

TEST(ChartData, StateHoursConvertsSecondsAndLeavesMissingStatesAlone)
{
    ChartData chart;
    chart.Parse(kReply);
    double running = -1, estop = -1, idle = -1, offline = -1, reserve = -1;
    // Only the pie list is used. Running 7200 s gives 2.0 h, Estop gives 0 and Offline gives
    // 900.5/3600. Idle appears only in the timeline and reserve appears nowhere, so those two keep
    // the caller's -1.
    chart.StateHours(running, estop, idle, offline, reserve);
    EXPECT_DOUBLE_EQ(running, 2.0);
    EXPECT_DOUBLE_EQ(estop, 0.0);
    EXPECT_DOUBLE_EQ(idle, -1);
    EXPECT_DOUBLE_EQ(offline, 900.5 / 3600.0);
    EXPECT_DOUBLE_EQ(reserve, -1);
}

TEST(ChartData, ParsingAgainReplacesTheListsAndKeepsWhatWasReadBeforeAnError)
{
    ChartData chart;
    chart.Parse(kReply);
    testing::internal::CaptureStdout();
    // This pie value is a number rather than text, which raises type_error. The uuid and timeline
    // read earlier are kept, while the pie and error lists from the first parse are gone.
    chart.Parse(
        R"({"uuid":"U2","TimeLineItems":[{"key":"Idle","value":"60"}],"PieItems":[{"key":"Idle","value":7}]})");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("type_error"), std::string::npos);
    EXPECT_EQ(chart.uuid, "U2");
    EXPECT_EQ(chart.timeLine, (ChartData::StateValues {{"Idle", 60.0}}));
    EXPECT_TRUE(chart.pie.empty());
    EXPECT_TRUE(chart.errors.empty());
}

TEST(ChartData, MalformedTextEmptiesTheLists)
{
    ChartData chart;
    chart.Parse(kReply);
    testing::internal::CaptureStdout();
    // The truncated JSON fails before any field is read, yet the lists from the previous parse
    // still end up empty.
    chart.Parse("{\"uuid\":");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("parse_error"), std::string::npos);
    EXPECT_TRUE(chart.timeLine.empty());
    EXPECT_TRUE(chart.warnings.empty());
}

TEST(ChartData, CountsMustBeIntegers)
{
    for (const char* count : {R"("4")", "true", "false", "4.5"}) {
        ChartData chart;
        testing::internal::CaptureStdout();
        // The first pair is read, then the mistyped second value stops the read, leaving exactly
        // {1, 2}.
        chart.Parse(std::string(R"({"ErrorItems":[{"key":1,"value":2},{"key":2,"value":)") + count + "}]}");
        EXPECT_NE(testing::internal::GetCapturedStdout().find("type_error"), std::string::npos) << count;
        EXPECT_EQ(chart.errors, (ChartData::CountItems {{1, 2}})) << count;
    }
}

TEST(ChartData, TotalsDoNotOverflowThirtyTwoBits)
{
    // Total sums into 64 bits. INT_MAX + INT_MAX + 2 is 4294967296, which an int would wrap, and
    // negative counts are added too.
    EXPECT_EQ(ChartData::Total({}), 0);
    EXPECT_EQ(ChartData::Total({{1, 4}, {2, -1}}), 3);
    EXPECT_EQ(ChartData::Total({{1, INT_MAX}, {2, INT_MAX}, {3, 2}}), 2LL * INT_MAX + 2);
    EXPECT_EQ(ChartData::Total({{1, INT_MIN}, {2, INT_MIN}}), 2LL * INT_MIN);

    ChartData chart;
    // Each value equals INT_MAX, so each one fits in an int, but their sum 4294967294 needs the
    // wider total.
    chart.Parse(R"({"WarningItems":[{"key":0,"value":2147483647},{"key":1,"value":2147483647}]})");
    EXPECT_EQ(ChartData::Total(chart.warnings), 4294967294LL);
}
