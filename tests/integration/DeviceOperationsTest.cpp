/*
 * Checks device identity, language, cloud switching, data interfaces, backup and settings against
 * a simulator started as model PX10 in English with a fixed uuid. Each test changes a setting
 * through the client and then reads it back with a separate request.
 */
#include "LinkAgainstSim.h"
#include "link/ChartData.h"

#include <nlohmann/json.hpp>

class DeviceOperationsTest : public LinkAgainstSim {
protected:
    void SetUp() override
    {
        StartSim(
            {"--corvane", "--model", "PX10", "--language", "English", "--uuid", "0123abcd", "--no-push"});
    }
};

TEST_F(DeviceOperationsTest, IdentityAndLanguage)
{
    ASSERT_TRUE(client->CLIENT_REQ_READ());
    EXPECT_EQ(client->uuid(), "0123abcd");
    EXPECT_EQ(client->verificationCode().size(), 6u);
    EXPECT_TRUE(client->CLIENT_REQ_DEVICEINFOLOCAL());
    EXPECT_EQ(client->uuid(), "0123abcd");

    ASSERT_TRUE(client->CLIENT_REQ_VERSIONLANGUAGE());
    EXPECT_EQ(client->cncVersion(), "PX10");
    EXPECT_EQ(client->language(), "English");
    // PX20 is accepted but PX99 is not, and the failed change leaves PX20 and Chinese in place, as
    // the next read shows.
    EXPECT_EQ(client->CLIENT_REQ_CHANGEVERSIONLANGUAGE({{"cncversion", "PX20"}, {"language", "Chinese"}}),
        "success");
    EXPECT_EQ(
        client->CLIENT_REQ_CHANGEVERSIONLANGUAGE({{"cncversion", "PX99"}, {"language", "Chinese"}}), "fail");
    ASSERT_TRUE(client->CLIENT_REQ_VERSIONLANGUAGE());
    EXPECT_EQ(client->cncVersion(), "PX20");
    EXPECT_EQ(client->language(), "Chinese");

    std::vector<std::string> alarms = {"kept"};
    // The vector keeps what it held: "kept" stays first and five alarms follow it.
    ASSERT_TRUE(client->CLIENT_REQ_ALARMS(alarms));
    ASSERT_EQ(alarms.size(), 6u);
    EXPECT_EQ(alarms[0], "kept");
}

TEST_F(DeviceOperationsTest, CloudSwitchAndConnection)
{
    ASSERT_TRUE(client->CLIENT_REQ_INITMODE());
    EXPECT_EQ(client->initMode(), "ALL");
    EXPECT_TRUE(client->connected());
    // Each CONFIG call flips the mode that the next INITMODE reads, ALL then MTC then ALL, and
    // connected() follows the mode.
    ASSERT_TRUE(client->CLIENT_REQ_CONFIG());
    EXPECT_EQ(client->configValue(), "open_outernet");
    ASSERT_TRUE(client->CLIENT_REQ_INITMODE());
    EXPECT_EQ(client->initMode(), "MTC");
    EXPECT_FALSE(client->connected());
    ASSERT_TRUE(client->CLIENT_REQ_CONFIG());
    EXPECT_EQ(client->configValue(), "close_outernet");
    ASSERT_TRUE(client->CLIENT_REQ_INITMODE());
    EXPECT_EQ(client->initMode(), "ALL");
}

TEST_F(DeviceOperationsTest, DataInterfacesAndBackupStaySwitched)
{
    ASSERT_TRUE(client->UI_REQ_MTCANDOPCUASTATUS());
    EXPECT_TRUE(client->mtcRunning());
    EXPECT_FALSE(client->opcUaRunning());
    EXPECT_TRUE(client->CLIENT_REQ_MTCSERVER("close"));
    EXPECT_TRUE(client->CLIENT_REQ_OPCUASERVER("open"));
    // Only "open" and "close" are taken.
    EXPECT_FALSE(client->CLIENT_REQ_OPCUASERVER("toggle"));
    ASSERT_TRUE(client->UI_REQ_MTCANDOPCUASTATUS());
    EXPECT_FALSE(client->mtcRunning());
    EXPECT_EQ(client->mtcNumber(), 0);
    EXPECT_TRUE(client->opcUaRunning());

    std::string status;
    ASSERT_TRUE(client->CLIENT_REQ_BACKUPENABLE(status));
    EXPECT_EQ(status, "Y");
    std::string error = "stale";
    // A READ clears the passed-in error text, as "stale" becomes "".
    ASSERT_TRUE(client->CLIENT_REQ_BACKUP("READ", error));
    EXPECT_EQ(client->backupValue(), "FALSE");
    EXPECT_EQ(error, "");
    std::string open = "OPEN";
    ASSERT_TRUE(client->CLIENT_REQ_BACKUP("CHANGE", open));
    EXPECT_EQ(client->backupValue(), "OPEN_SUCCESS");
    std::string none;
    ASSERT_TRUE(client->CLIENT_REQ_BACKUP("READ", none));
    EXPECT_EQ(client->backupValue(), "TRUE");
}

TEST_F(DeviceOperationsTest, SettingsPersistWhileTheAdapterRuns)
{
    EXPECT_EQ(client->CLIENT_REQ_GETINTERVAL(), 500);
    EXPECT_TRUE(client->CLIENT_REQ_SETINTERVAL(250));
    // 5 is refused, so the interval stays at 250.
    EXPECT_FALSE(client->CLIENT_REQ_SETINTERVAL(5));
    EXPECT_EQ(client->CLIENT_REQ_GETINTERVAL(), 250);

    EXPECT_TRUE(client->CLIENT_REQ_SETIP("https://cloud.example.net/api"));
    EXPECT_EQ(client->CLIENT_REQ_GETIP(), "https://cloud.example.net/api");
    EXPECT_TRUE(client->CLIENT_REQ_RESTARTADAPTER());

    DeviceId();
    ASSERT_TRUE(client->CLIENT_REQ_GETDATAANALYZEONOFF());
    EXPECT_TRUE(client->dataAnalyzeOn());
    EXPECT_TRUE(client->CLIENT_REQ_SETDATAANALYZEONOFF(false));
    ASSERT_TRUE(client->CLIENT_REQ_GETDATAANALYZEONOFF());
    EXPECT_FALSE(client->dataAnalyzeOn());
}

TEST_F(DeviceOperationsTest, ChartDataParsesIntoADay)
{
    std::string text = client->ADAPTERUI_REQ_CHARTDATA(DeviceId());
    ASSERT_FALSE(text.empty());
    ChartData chart;
    chart.Parse(text);
    EXPECT_EQ(chart.uuid, "0123abcd");
    EXPECT_EQ(chart.pie.size(), 5u);
    double total = 0;
    for (const auto& [state, seconds] : chart.timeLine)
        total += seconds;
    // Starting at -1 makes any output that StateHours leaves unset break the sum.
    double running = -1, estop = -1, idle = -1, offline = -1, reserve = -1;
    chart.StateHours(running, estop, idle, offline, reserve);
    // Hours must add up to the timeline's seconds, e.g. 86400 s gives 24 h.
    EXPECT_NEAR(running + estop + idle + offline + reserve, total / 3600.0, 1e-9);
    EXPECT_GE(chart.openRate, 0.0);
    EXPECT_LE(chart.openRate, 1.0);
    EXPECT_FALSE(chart.infos.empty());
}
