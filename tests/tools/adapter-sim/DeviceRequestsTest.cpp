/*
 * Tests the simulator's device requests: identity reads, model and language, the MTConnect and OPC
 * UA switches, backup, cloud init mode, interval and address settings, restart, the data analysis
 * switch and alarms. Each test changes state with one request and reads it back with another,
 * sometimes after Advance, so the order of asks within a test matters. Refused changes are checked
 * to leave the earlier value in place.
 */
#include "SimFixture.h"

#include <set>

using nlohmann::json;

class DeviceRequestsTest : public SimFixture { };

TEST_F(DeviceRequestsTest, IdentityIsTheSameInEveryReply)
{
    // The reply lists items in the order asked, so index 1 is the vercode.
    json read = Ask("CLIENT_REQ_READ", {{"Items", {{{"key", "uuid"}}, {{"key", "vercode"}}}}});
    ASSERT_EQ(read["Items"].size(), 2u);
    EXPECT_EQ(read["Items"][0]["value"], options.uuid);
    std::string code = read["Items"][1]["value"];
    EXPECT_EQ(code.size(), 6u);
    // The code is six characters, all digits.
    EXPECT_EQ(code.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(Ask("CLIENT_REQ_DEVICEINFOLOCAL")["uuid"], options.uuid);
    EXPECT_EQ(Ask("ADAPTERUI_REQ_CHARTDATA", {{"uuid", options.uuid}})["uuid"], options.uuid);

    // Every read issues a new binding code, without any time passing.
    std::set<std::string> codes {code};
    for (int i = 0; i < 5; ++i) {
        json again = Ask("CLIENT_REQ_READ", {{"Items", {{{"key", "vercode"}}}}});
        codes.insert(again["Items"][0]["value"].get<std::string>());
    }
    // The first code and five more make six distinct codes.
    EXPECT_EQ(codes.size(), 6u);
}

TEST_F(DeviceRequestsTest, ModelAndLanguageChangePersistAndBadValuesAreRefused)
{
    EXPECT_EQ(Ask("CLIENT_REQ_VERSIONLANGUAGE"), json::parse(R"({"ID":"ADAPTER_REP_VERSIONLANGUAGE",
        "cncversion":"Normal","language":"Chinese"})"));
    EXPECT_EQ(
        Ask("CLIENT_REQ_CHANGEVERSIONLANGUAGE", {{"cncversion", "PX20"}, {"language", "English"}})["result"],
        "success");
    // PX30 and German are outside the accepted values and a missing language is refused, so PX20
    // and English stay.
    for (json bad : {json {{"cncversion", "PX30"}, {"language", "English"}},
             json {{"cncversion", "PX10"}, {"language", "German"}}, json {{"cncversion", "PX10"}}})
        EXPECT_EQ(Ask("CLIENT_REQ_CHANGEVERSIONLANGUAGE", bad)["result"], "fail") << bad;
    json now = Ask("CLIENT_REQ_VERSIONLANGUAGE");
    EXPECT_EQ(now["cncversion"], "PX20");
    EXPECT_EQ(now["language"], "English");
}

TEST_F(DeviceRequestsTest, ServerSwitchesStaySwitched)
{
    // Items index 0 is the MTConnect switch, 1 its sample count and 2 the OPC UA switch, as the
    // checks below use them.
    auto status = [&] { return Ask("UI_REQ_MTCANDOPCUASTATUS")["Items"]; };
    EXPECT_EQ(status()[0]["value"], true);
    EXPECT_EQ(status()[2]["value"], false);

    EXPECT_EQ(Ask("CLIENT_REQ_MTCSERVER", {{"Operate", "close"}})["result"], true);
    EXPECT_EQ(Ask("CLIENT_REQ_OPCUASERVER", {{"Operate", "open"}})["result"], true);
    // Both switches hold after five minutes, and a closed MTConnect server counts no samples.
    Advance(std::chrono::minutes(5));
    EXPECT_EQ(status()[0]["value"], false);
    EXPECT_EQ(status()[1]["value"], 0);
    EXPECT_EQ(status()[2]["value"], true);

    // The MTConnect sample count starts again and grows while it runs.
    Ask("CLIENT_REQ_MTCSERVER", {{"Operate", "open"}});
    EXPECT_EQ(status()[1]["value"], 0);
    Advance(std::chrono::seconds(30));
    // Thirty samples after thirty seconds: one per second while open.
    EXPECT_EQ(status()[1]["value"], 30);
}

TEST_F(DeviceRequestsTest, BackupSwitchAndQueries)
{
    // READ with an empty MODE_NOW gives the switch in Items[0].Value and any error in
    // Items[1].ERRORINFO.
    auto read = [&] { return Ask("CLIENT_REQ_BACKUP", {{"MODE", "READ"}, {"MODE_NOW", ""}})["Items"]; };
    EXPECT_EQ(Ask("CLIENT_REQ_BACKUPENABLE")["Status"], "Y");
    EXPECT_EQ(read()[0]["Value"], "FALSE");
    EXPECT_EQ(read()[1]["ERRORINFO"], "");
    EXPECT_EQ(Ask("CLIENT_REQ_BACKUP", {{"MODE", "CHANGE"}, {"MODE_NOW", "OPEN"}})["Items"][0]["Value"],
        "OPEN_SUCCESS");
    EXPECT_EQ(read()[0]["Value"], "TRUE");
    EXPECT_EQ(Ask("CLIENT_REQ_BACKUP", {{"MODE", "CHANGE"}, {"MODE_NOW", "CLOSE"}})["Items"][0]["Value"],
        "CLOSE_SUCCESS");
    EXPECT_EQ(read()[0]["Value"], "FALSE");
    // An unknown MODE_NOW gives an empty value and error text.
    json bad = Ask("CLIENT_REQ_BACKUP", {{"MODE", "CHANGE"}, {"MODE_NOW", "MAYBE"}})["Items"];
    EXPECT_EQ(bad[0]["Value"], "");
    EXPECT_NE(bad[1]["ERRORINFO"], "");
}

TEST_F(DeviceRequestsTest, CloudSwitchTogglesTheInitMode)
{
    // ALL with Connect true is the starting state.
    json mode = Ask("CLIENT_REQ_INITMODE");
    EXPECT_EQ(mode["Items"][0]["Value"], "ALL");
    EXPECT_EQ(mode["Connect"], true);

    // Switching off reports the state it left, as the remote pages expect.
    EXPECT_EQ(Ask("CLIENT_REQ_CONFIG")["Items"][0]["Value"], "open_outernet");
    // With the cloud off the init mode is MTC, Connect is false and SYNCNOW is refused.
    mode = Ask("CLIENT_REQ_INITMODE");
    EXPECT_EQ(mode["Items"][0]["Value"], "MTC");
    EXPECT_EQ(mode["Connect"], false);
    EXPECT_EQ(Ask("CLIENT_REQ_SYNCNOW")["result"], false);

    // A second CONFIG switches back, reporting close_outernet, and the mode returns to ALL.
    EXPECT_EQ(Ask("CLIENT_REQ_CONFIG")["Items"][0]["Value"], "close_outernet");
    EXPECT_EQ(Ask("CLIENT_REQ_INITMODE")["Items"][0]["Value"], "ALL");
}

TEST_F(DeviceRequestsTest, SettingsPersistWithinTheirRange)
{
    EXPECT_EQ(Ask("CLIENT_REQ_GETINTERVAL")["Content"], 500);
    struct Case {
        int period;
        bool accepted;
    } cases[] = {{19, false}, {20, true}, {3600000, true}, {3600001, false}, {-1, false}, {1500, true}};
    // expected follows the last accepted period from the default 500; after 3600001 is refused
    // GETINTERVAL still gives 3600000.
    int expected = 500;
    for (const Case& c : cases) {
        EXPECT_EQ(Ask("CLIENT_REQ_SETINTERVAL", {{"Content", c.period}})["result"], c.accepted) << c.period;
        if (c.accepted)
            expected = c.period;
        EXPECT_EQ(Ask("CLIENT_REQ_GETINTERVAL")["Content"], expected);
    }

    EXPECT_EQ(Ask("CLIENT_REQ_SETIP", {{"Content", "http://10.0.0.8:8080/kd"}})["result"], true);
    EXPECT_EQ(Ask("CLIENT_REQ_GETIP")["Content"], "http://10.0.0.8:8080/kd");
    // An empty address is accepted and kept as empty.
    EXPECT_EQ(Ask("CLIENT_REQ_SETIP", {{"Content", ""}})["result"], true);
    EXPECT_EQ(Ask("CLIENT_REQ_GETIP")["Content"], "");

    // Only 2 is accepted here, and only the accepted request counts, so restarts ends at 1.
    EXPECT_EQ(Ask("CLIENT_REQ_RESTARTADAPTER", {{"Content", 2}})["result"], true);
    EXPECT_EQ(Ask("CLIENT_REQ_RESTARTADAPTER", {{"Content", 3}})["result"], false);
    EXPECT_EQ(state.restarts, 1);
}

TEST_F(DeviceRequestsTest, DataAnalysisSwitchEmptiesTheCharts)
{
    EXPECT_EQ(Ask("CLIENT_REQ_GETDATAANALYZEONOFF", {{"uuid", options.uuid}})["result"], true);
    EXPECT_FALSE(Ask("ADAPTERUI_REQ_CHARTDATA", {{"uuid", options.uuid}})["PieItems"].empty());

    EXPECT_EQ(
        Ask("CLIENT_REQ_SETDATAANALYZEONOFF", {{"uuid", options.uuid}, {"Operate", false}})["result"], true);
    EXPECT_EQ(Ask("CLIENT_REQ_GETDATAANALYZEONOFF", {{"uuid", options.uuid}})["result"], false);
    json chart = Ask("ADAPTERUI_REQ_CHARTDATA", {{"uuid", options.uuid}});
    EXPECT_TRUE(chart["PieItems"].empty());
    EXPECT_TRUE(chart["TimeLineItems"].empty());
    EXPECT_EQ(chart["OEE"], 0.0);
}

TEST_F(DeviceRequestsTest, AlarmsHonourTheSize)
{
    // The reply holds exactly size alarms, each a string, and none for size 0.
    EXPECT_EQ(Ask("CLIENT_REQ_ALARMS", {{"size", 5}})["alarms"].size(), 5u);
    EXPECT_EQ(Ask("CLIENT_REQ_ALARMS", {{"size", 2}})["alarms"].size(), 2u);
    EXPECT_EQ(Ask("CLIENT_REQ_ALARMS", {{"size", 0}})["alarms"].size(), 0u);
    json alarms = Ask("CLIENT_REQ_ALARMS", {{"size", 5}})["alarms"];
    for (const json& alarm : alarms)
        EXPECT_TRUE(alarm.is_string());
}
