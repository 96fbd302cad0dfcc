/*
 * Checks the chart data reply: the timeline and pie of machine states in seconds, the open rate
 * and OEE, and hourly error, warning and info counts. The totals expect the fixture's clock to
 * start 12 hours after midnight, and Advance lets a later request extend the same day.
 */
#include "SimFixture.h"

#include <map>

using nlohmann::json;

class ChartDayTest : public SimFixture {
protected:
    json Chart() { return Ask("ADAPTERUI_REQ_CHARTDATA", {{"uuid", options.uuid}}); }

    // Values arrive as strings of seconds; stod throws on text that is not a number.
    static double Seconds(const json& item) { return std::stod(item["value"].get<std::string>()); }
};

TEST_F(ChartDayTest, TimelineAndPieAddUpToTheTimeSinceMidnight)
{
    json chart = Chart();
    double timeline = 0;
    for (const json& item : chart["TimeLineItems"])
        timeline += Seconds(item);
    double pie = 0;
    std::map<std::string, double> shares;
    for (const json& item : chart["PieItems"]) {
        pie += Seconds(item);
        shares[item["key"]] = Seconds(item);
    }
    EXPECT_EQ(timeline, 12 * 3600);
    EXPECT_EQ(pie, 12 * 3600);
    EXPECT_EQ(shares.size(), 5u);
    EXPECT_GT(shares["Running"], 3600);
    EXPECT_GT(shares["Offline"], 5 * 3600) << "the night is offline";
    EXPECT_EQ(chart["TimeLineItems"][0]["key"], "Offline");

    double openRate = chart["OpenRate"];
    double oee = chart["OEE"];
    EXPECT_GT(openRate, 0.0);
    EXPECT_LE(openRate, 1.0);
    EXPECT_GT(oee, 0.0);
    EXPECT_LT(oee, openRate);
    for (const char* list : {"ErrorItems", "WarningItems", "InfoItems"}) {
        // Thirteen buckets, one for each hour from 0 up to and including hour 12.
        ASSERT_EQ(chart[list].size(), 13u) << list << ": hours 0 to 12";
        for (int hour = 0; hour <= 12; ++hour) {
            EXPECT_EQ(chart[list][hour]["key"], hour);
            EXPECT_GE(chart[list][hour]["value"].get<int>(), 0);
        }
        EXPECT_EQ(chart[list][0]["value"], 0) << list << ": nothing happens at night";
    }
}

TEST_F(ChartDayTest, LaterRequestsExtendTheSameDay)
{
    json noon = Chart();
    Advance(std::chrono::hours(2));
    json later = Chart();
    EXPECT_NE(noon, later);
    const json& before = noon["TimeLineItems"];
    const json& after = later["TimeLineItems"];
    ASSERT_GE(after.size(), before.size());
    // Items before the last must be unchanged; the last may have grown, so only its key is
    // compared.
    for (size_t i = 0; i + 1 < before.size(); ++i)
        EXPECT_EQ(before[i], after[i]) << i;
    EXPECT_EQ(before.back()["key"], after[before.size() - 1]["key"]);
    // Hours 0 to 11 are over at noon and must not change; hour 12 may gain entries.
    for (size_t hour = 0; hour < 12; ++hour)
        EXPECT_EQ(noon["WarningItems"][hour], later["WarningItems"][hour]) << hour;
}

TEST_F(ChartDayTest, AnotherDeviceGetsNoChart)
{
    // Another uuid still gets the chart reply ID, but with no pie items.
    json chart = Ask("ADAPTERUI_REQ_CHARTDATA", {{"uuid", "another"}});
    EXPECT_EQ(chart["ID"], "ADAPTER_REP_CHARTDATA");
    EXPECT_TRUE(chart["PieItems"].empty());
}
