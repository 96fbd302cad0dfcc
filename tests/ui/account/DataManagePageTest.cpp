/*
 * Tests the data management page against a scripted adapter. Refresh fills the MtC and OPC UA
 * boxes, their status labels, and the backup box and tip from status queries without switching
 * anything. A click sends a switch request built from the box's state before the click and keeps
 * the new state only if the adapter agrees. Backup outcomes show in a coloured tip and a Result
 * message box. A press gate refuses quick repeat presses, and a stopped adapter leaves the boxes
 * as they were.
 */
#include "ui/account/DataManagePage.h"

#include "platform/TextEncoding.h"
#include "toolkit/CCheckBoxUI.h"
#include "ui/settings/PageFixture.h"

using namespace DuiLib;
using nlohmann::json;

namespace {

constexpr DWORD kBlue = DataSwitchActions::kSuccessColour;
constexpr DWORD kRed = DataSwitchActions::kFailureColour;
constexpr char kBackupFailed[] = "Backup failed. Please check if KdCloudAdapter is started.";

class DataManagePageTest : public PageFixture {
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        // Every test starts with both servers off and no clients, backup offered but off, and both
        // server switches accepted.
        adapter.ReplyServers(false, 0, false);
        adapter.ReplyBackupEnable("Y");
        adapter.ReplyBackup("FALSE", "");
        Answer("CLIENT_REQ_MTCSERVER", "ADAPTER_REP_MTCSERVER", {{"result", true}});
        Answer("CLIENT_REQ_OPCUASERVER", "ADAPTER_REP_OPCUASERVER", {{"result", true}});
    }

    // The page, refreshed as the main window does when it is selected.
    void OpenPage(PageHost<DataManagePage>& host)
    {
        Open(host);
        host.page().Refresh();
    }

    std::vector<json> Changes() const
    {
        std::vector<json> changes;
        // The status query uses the same ID, so only requests with MODE set to CHANGE count as
        // switches; value returns an empty string for requests without MODE.
        for (const json& request : Sent("CLIENT_REQ_BACKUP")) {
            if (request.value("MODE", "") == "CHANGE") {
                changes.push_back(request);
            }
        }
        return changes;
    }

    static CCheckBoxUI* Box(const UiDriver& ui, const std::string& name)
    {
        // dynamic_cast yields nullptr if the named control is not a check box.
        return dynamic_cast<CCheckBoxUI*>(ui.Find(name));
    }
};

} // namespace

TEST_F(DataManagePageTest, RefreshShowsServersAndBackupWithoutActing)
{
    struct Case {
        bool mtc;
        bool opcUa;
        const char* value;
        const char* error;
        const char* status;
        const char* number;
        bool backupChecked;
        const char* tip;
        DWORD tipColour;
    };
    // Lab_mstatus reads Normal and Lab_num shows the client count only when MtC is on. In the two
    // error cases the tip turns red and names the error even though the backup value is TRUE.
    const Case cases[] = {
        {true, true, "TRUE", "", "Normal", "3", true, "Local data backup enabled.", kBlue},
        {false, false, "FALSE", "", "", "", false, "", 0},
        {true, false, "TRUE", "DBPASSWORDERROR", "Normal", "3", true,
            "Failed to create database. Please confirm the password is correct.", kRed},
        {false, true, "TRUE", "DISKNOTENOUGH", "", "", true,
            "Backup failed. Please confirm that the free space of hard disk is enough and restart "
            "KdCloudAdapter.",
            kRed},
    };
    for (const Case& c : cases) {
        adapter.ReplyServers(c.mtc, 3, c.opcUa);
        adapter.ReplyBackup(c.value, c.error);
        // A fresh page for each case, so no state carries over from the previous one.
        PageHost<DataManagePage> host("datamanage", Gate());
        OpenPage(host);
        UiDriver ui(host.GetHWND());
        EXPECT_EQ(ui.Text("Lab_mstatus"), c.status) << c.value << c.error;
        EXPECT_EQ(ui.Text("Lab_num"), c.number);
        EXPECT_EQ(ui.IsSelected("CKB_MtC"), c.mtc);
        EXPECT_EQ(ui.IsSelected("CKB_OPCUA"), c.opcUa);
        EXPECT_EQ(ui.IsSelected("CKB_Backup"), c.backupChecked);
        EXPECT_EQ(ui.Text("Tip_Backup"), c.tip);
        // A zero colour marks the case with an empty tip, whose colour is not checked.
        if (c.tipColour != 0) {
            EXPECT_EQ(TextColour(ui, "Tip_Backup"), c.tipColour);
        }
        EXPECT_TRUE(host.page().BackupAvailable());
        // Exactly the three status queries are sent, in this order, and no switch request.
        EXPECT_EQ(adapter.RequestIds(),
            (std::vector<std::string> {
                "UI_REQ_MTCANDOPCUASTATUS", "CLIENT_REQ_BACKUPENABLE", "CLIENT_REQ_BACKUP"}))
            << "filling the boxes must not switch anything";
        EXPECT_TRUE(desktop->MessageBoxes().empty());
        adapter.ClearRequests();
    }
}

TEST_F(DataManagePageTest, DeviceWithoutBackupHidesAndDisablesItsSwitch)
{
    PageHost<DataManagePage> host("datamanage", Gate());
    Open(host);
    UiDriver ui(host.GetHWND());
    for (const char* status : {"n", "N", ""}) {
        // The empty status stands for the adapter not answering the enable query at all.
        if (*status == '\0') {
            adapter.Forget("CLIENT_REQ_BACKUPENABLE");
        } else {
            adapter.ReplyBackupEnable(status);
        }
        host.page().Refresh();
        EXPECT_FALSE(host.page().BackupAvailable()) << status;
        EXPECT_FALSE(ui.IsVisible("Tree_Backup")) << status;
        EXPECT_FALSE(ui.IsVisible("Tip_Backup")) << status;
        EXPECT_FALSE(ui.IsEnabled("CKB_Backup")) << status;
        // 2.5 s is enough for the press gate, so the refused click here is down to the disabled
        // box.
        clock->Advance(2500);
        EXPECT_FALSE(ui.Click("CKB_Backup"));
        EXPECT_TRUE(Changes().empty());
    }
    adapter.ReplyBackupEnable("Y");
    host.page().Refresh();
    EXPECT_TRUE(ui.IsVisible("Tree_Backup"));
    EXPECT_TRUE(ui.IsVisible("CKB_Backup"));
    EXPECT_TRUE(ui.IsEnabled("CKB_Backup"));
}

TEST_F(DataManagePageTest, MtcSwitchActsOnTheStateBeforeTheClick)
{
    PageHost<DataManagePage> host("datamanage", Gate());
    OpenPage(host);
    UiDriver ui(host.GetHWND());
    ASSERT_FALSE(ui.IsSelected("CKB_MtC"));

    // These replies are read only by the status query that follows the switch; the direction,
    // open, comes from the box being off.
    adapter.ReplyServers(true, 4, false);
    adapter.ClearRequests();
    ASSERT_TRUE(ui.Click("CKB_MtC"));
    EXPECT_EQ(adapter.RequestIds(),
        (std::vector<std::string> {"CLIENT_REQ_MTCSERVER", "UI_REQ_MTCANDOPCUASTATUS"}));
    EXPECT_EQ(Sent("CLIENT_REQ_MTCSERVER").at(0)["Operate"], "open");
    EXPECT_TRUE(ui.IsSelected("CKB_MtC"));
    EXPECT_EQ(ui.Text("Lab_mstatus"), "Normal");
    EXPECT_EQ(ui.Text("Lab_num"), "0") << "until the next status refresh";

    // The clock is advanced past the press gate so the next click goes through.
    clock->Advance(2000);
    ASSERT_TRUE(ui.Click("CKB_MtC"));
    // The box was on, so this press closes, and the labels show the server as stopped.
    EXPECT_EQ(Sent("CLIENT_REQ_MTCSERVER").at(1)["Operate"], "close");
    EXPECT_FALSE(ui.IsSelected("CKB_MtC"));
    EXPECT_EQ(ui.Text("Lab_mstatus"), "Abnormal");
    EXPECT_EQ(ui.Text("Lab_num"), "");

    // A switch the adapter refuses leaves the box as it was.
    clock->Advance(2000);
    Answer("CLIENT_REQ_MTCSERVER", "ADAPTER_REP_MTCSERVER", {{"result", false}});
    ASSERT_TRUE(ui.Click("CKB_MtC"));
    // The request still opens, since the box was off before the press, and a refused MtC switch
    // shows no message box.
    EXPECT_EQ(Sent("CLIENT_REQ_MTCSERVER").at(2)["Operate"], "open");
    EXPECT_FALSE(ui.IsSelected("CKB_MtC"));
    EXPECT_TRUE(desktop->MessageBoxes().empty());
}

TEST_F(DataManagePageTest, MtcOpenedButNotRunningKeepsItsLabels)
{
    PageHost<DataManagePage> host("datamanage", Gate());
    OpenPage(host);
    UiDriver ui(host.GetHWND());
    // The status replies still report MtC off with no clients, so after an accepted open the
    // labels stay empty.
    ASSERT_TRUE(ui.Click("CKB_MtC"));
    EXPECT_EQ(ui.Text("Lab_mstatus"), "");
    EXPECT_EQ(ui.Text("Lab_num"), "");
}

TEST_F(DataManagePageTest, OpcUaSwitchOnlySendsTheRequest)
{
    adapter.ReplyServers(false, 0, true);
    PageHost<DataManagePage> host("datamanage", Gate());
    OpenPage(host);
    UiDriver ui(host.GetHWND());
    ASSERT_TRUE(ui.IsSelected("CKB_OPCUA"));
    adapter.ClearRequests();
    ASSERT_TRUE(ui.Click("CKB_OPCUA"));
    // Unlike MtC, an accepted OPC UA switch is not followed by a status query.
    EXPECT_EQ(adapter.RequestIds(), (std::vector<std::string> {"CLIENT_REQ_OPCUASERVER"}));
    EXPECT_EQ(Sent("CLIENT_REQ_OPCUASERVER").at(0)["Operate"], "close");
    EXPECT_FALSE(ui.IsSelected("CKB_OPCUA"));

    clock->Advance(2000);
    Answer("CLIENT_REQ_OPCUASERVER", "ADAPTER_REP_OPCUASERVER", {{"result", false}});
    ASSERT_TRUE(ui.Click("CKB_OPCUA"));
    EXPECT_EQ(Sent("CLIENT_REQ_OPCUASERVER").at(1)["Operate"], "open");
    EXPECT_FALSE(ui.IsSelected("CKB_OPCUA")) << "a refused switch leaves the box as it was";
}

TEST_F(DataManagePageTest, BackupOutcomesInTipAndMessageBox)
{
    struct Case {
        bool on; // the backup's state before the click
        const char* code; // the change reply; nullptr: no answer
        const char* modeNow;
        const char* message;
        DWORD colour;
        bool checkedAfter;
        const char* selectedImage;
    };
    // MODE_NOW carries the backup state before the click, not the target. Success codes turn the
    // tip blue and move the box. Failure codes, an unknown code and no answer turn the tip red,
    // leave the box as it was and swap its selected image to unchecked.png, so a box left on looks
    // off.
    const Case cases[] = {
        {false, "OPEN_SUCCESS", "CLOSE", "Local data backup enabled.", kBlue, true, "checked.png"},
        {true, "CLOSE_SUCCESS", "OPEN", "Local data backup disabled.", kBlue, false, "checked.png"},
        {false, "UUIDISNULL", "CLOSE", "Please confirm that the CNC controller is started.", kRed, false,
            "unchecked.png"},
        {false, "DBNOTCREATE", "CLOSE", "Failed to create database.", kRed, false, "unchecked.png"},
        {false, "TABLENOTCREATE", "CLOSE", "Failed to create a backup list.", kRed, false, "unchecked.png"},
        {true, "DISKNOTENOUGH", "OPEN",
            "Backup failed. Please confirm that the free space of hard disk is enough and restart "
            "KdCloudAdapter.",
            kRed, true, "unchecked.png"},
        {false, "SURPRISE", "CLOSE", kBackupFailed, kRed, false, "unchecked.png"},
        {true, nullptr, "OPEN", kBackupFailed, kRed, true, "unchecked.png"},
    };
    for (const Case& c : cases) {
        // The gate is reset so each case's click passes without moving the clock.
        gate.Reset();
        adapter.ReplyBackup(c.on ? "TRUE" : "FALSE", "");
        PageHost<DataManagePage> host("datamanage", Gate());
        OpenPage(host);
        UiDriver ui(host.GetHWND());
        ASSERT_EQ(ui.IsSelected("CKB_Backup"), c.on);
        adapter.ClearRequests();
        const size_t boxesBefore = desktop->MessageBoxes().size();
        // Forget leaves the change request unanswered.
        if (c.code != nullptr) {
            adapter.ReplyBackup(c.code, "");
        } else {
            adapter.Forget("CLIENT_REQ_BACKUP");
        }
        ASSERT_TRUE(ui.Click("CKB_Backup"));
        const std::string code = c.code != nullptr ? c.code : "no answer";
        ASSERT_EQ(Changes().size(), 1u) << code;
        EXPECT_EQ(Changes()[0]["MODE_NOW"], c.modeNow) << code;
        EXPECT_EQ(ui.Text("Tip_Backup"), c.message) << code;
        EXPECT_EQ(TextColour(ui, "Tip_Backup"), c.colour) << code;
        EXPECT_EQ(ui.IsSelected("CKB_Backup"), c.checkedAfter) << code;
        EXPECT_EQ(Box(ui, "CKB_Backup")->GetSelectedImage(), c.selectedImage) << code;
        // Each outcome, success or failure, opens exactly one English message box, owned by the
        // page window's paint widget.
        ASSERT_EQ(desktop->MessageBoxes().size(), boxesBefore + 1) << code;
        EXPECT_EQ(LastBox().text, c.message);
        EXPECT_EQ(LastBox().caption, "Result");
        EXPECT_EQ(LastBox().languageId, IDesktop::kLanguageEnglish);
        EXPECT_EQ(LastBox().owner, ui.Manager()->GetPaintWidget());
    }
}

TEST_F(DataManagePageTest, BackupResultInChinese)
{
    UseModelAndLanguage("Normal", "Chinese");
    PageHost<DataManagePage> host("datamanage", Gate());
    OpenPage(host);
    UiDriver ui(host.GetHWND());
    adapter.ReplyBackup("OPEN_SUCCESS", "");
    ASSERT_TRUE(ui.Click("CKB_Backup"));
    ASSERT_EQ(desktop->MessageBoxes().size(), 1u);
    // The box receives ANSI text, so the expected UTF-8 literals are converted before comparing.
    EXPECT_EQ(LastBox().caption, Utf8ToAnsi("结果"));
    EXPECT_EQ(LastBox().text, Utf8ToAnsi("本地数据备份已开启。"));
    EXPECT_EQ(LastBox().languageId, IDesktop::kLanguageChinese);
}

TEST_F(DataManagePageTest, RefreshAfterAFailedChangeShowsTheRealState)
{
    adapter.ReplyBackup("TRUE", "");
    PageHost<DataManagePage> host("datamanage", Gate());
    OpenPage(host);
    UiDriver ui(host.GetHWND());
    adapter.ReplyBackup("DISKNOTENOUGH", "");
    ASSERT_TRUE(ui.Click("CKB_Backup"));
    // The failed change left the box checked but showing the unchecked image.
    ASSERT_EQ(Box(ui, "CKB_Backup")->GetSelectedImage(), "unchecked.png");

    adapter.ReplyBackup("TRUE", "");
    host.page().Refresh();
    // A refresh restores the checked image for a backup that is really on.
    EXPECT_TRUE(ui.IsSelected("CKB_Backup"));
    EXPECT_EQ(Box(ui, "CKB_Backup")->GetSelectedImage(), "checked.png");
}

TEST_F(DataManagePageTest, GateRefusalsPutTheBoxBackAndAskForARefresh)
{
    PageHost<DataManagePage> host("datamanage", Gate());
    OpenPage(host);
    UiDriver ui(host.GetHWND());
    // This press is accepted; the presses below, each 1.5 s after the one before, are all refused.
    ASSERT_TRUE(ui.Click("CKB_MtC"));
    ASSERT_EQ(Sent("CLIENT_REQ_MTCSERVER").size(), 1u);

    struct Step {
        const char* box;
        bool refreshAsked;
    };
    for (const Step& step : {Step {"CKB_OPCUA", true}, Step {"CKB_Backup", true}, Step {"CKB_MtC", false}}) {
        clock->Advance(1500);
        const bool before = ui.IsSelected(step.box);
        // Cleared so that only what this press posts to the host is compared.
        host.received.clear();
        adapter.ClearRequests();
        ASSERT_TRUE(ui.Click(step.box));
        EXPECT_EQ(ui.IsSelected(step.box), before) << step.box;
        EXPECT_TRUE(Sent("CLIENT_REQ_MTCSERVER").empty());
        EXPECT_TRUE(Sent("CLIENT_REQ_OPCUASERVER").empty());
        EXPECT_TRUE(Changes().empty());
        // Refused OPC UA and backup presses post kStatusRefreshMessage to the host window; a
        // refused MtC press posts nothing.
        EXPECT_EQ(host.received,
            step.refreshAsked ? std::vector<UINT> {DataManagePage::kStatusRefreshMessage}
                              : std::vector<UINT> {})
            << step.box;
    }
    EXPECT_EQ(DataManagePage::kStatusRefreshMessage, 1129u);

    // 2.5 s after the last refused press the gate lets a press through.
    clock->Advance(2500);
    ASSERT_TRUE(ui.Click("CKB_OPCUA"));
    EXPECT_EQ(Sent("CLIENT_REQ_OPCUASERVER").size(), 1u);
    // An accepted press posts no refresh request.
    EXPECT_TRUE(host.received.empty());
}

TEST_F(DataManagePageTest, StoppedAdapterAtEachStep)
{
    adapter.ReplyServers(true, 5, true);
    adapter.ReplyBackup("TRUE", "");
    PageHost<DataManagePage> host("datamanage", Gate());
    OpenPage(host);
    UiDriver ui(host.GetHWND());
    ASSERT_TRUE(ui.IsSelected("CKB_MtC"));

    adapter.SetAdapterRunning(false);
    // Cleared before the refresh, so the check below covers both the refresh and the clicks.
    adapter.ClearRequests();
    host.page().Refresh();
    EXPECT_EQ(ui.Text("Lab_mstatus"), "Abnormal");
    EXPECT_EQ(ui.Text("Lab_num"), "");
    EXPECT_TRUE(ui.IsSelected("CKB_MtC")) << "no answer: the switches stay as they were";
    EXPECT_FALSE(ui.IsVisible("Tree_Backup"));
    EXPECT_FALSE(host.page().BackupAvailable());

    // Each click passes the gate but cannot reach the adapter, so the box stays on.
    for (const char* box : {"CKB_MtC", "CKB_OPCUA"}) {
        clock->Advance(2000);
        ASSERT_TRUE(ui.Click(box));
        EXPECT_TRUE(ui.IsSelected(box)) << box;
    }
    // The stopped adapter records no request, neither from the refresh nor from the clicks.
    EXPECT_TRUE(adapter.Requests().empty());
    EXPECT_TRUE(desktop->MessageBoxes().empty());

    adapter.SetAdapterRunning(true);
    host.page().Refresh();
    // Once running again, a refresh shows the replies set at the start of the test.
    EXPECT_EQ(ui.Text("Lab_mstatus"), "Normal");
    EXPECT_EQ(ui.Text("Lab_num"), "5");
    EXPECT_TRUE(ui.IsVisible("Tree_Backup"));
}

TEST_F(DataManagePageTest, BackupSwitchWithAdapterStoppedAfterRefresh)
{
    PageHost<DataManagePage> host("datamanage", Gate());
    OpenPage(host);
    UiDriver ui(host.GetHWND());
    adapter.SetAdapterRunning(false);
    // Backup is still shown as offered from the refresh before the stop, so the click goes through
    // and fails like an unanswered change.
    ASSERT_TRUE(ui.Click("CKB_Backup"));
    EXPECT_EQ(ui.Text("Tip_Backup"), kBackupFailed);
    EXPECT_FALSE(ui.IsSelected("CKB_Backup"));
    EXPECT_EQ(Box(ui, "CKB_Backup")->GetSelectedImage(), "unchecked.png");
    // One message box appears, with the generic failure text.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string> {kBackupFailed}));
}

TEST_F(DataManagePageTest, OnlyThePagesOwnEventsAreTaken)
{
    PageHost<DataManagePage> host("datamanage", Gate());
    OpenPage(host);
    UiDriver ui(host.GetHWND());
    // Notify is called directly with a hand-built notification, so no box changes state.
    TNotifyUI msg;
    msg.sType = "click";
    msg.pSender = ui.Manager()->GetRoot();
    // Notify claims only events from the page's own switches, and the root is not one of them.
    EXPECT_FALSE(host.page().Notify(msg));
    msg.pSender = ui.Find("CKB_MtC");
    EXPECT_TRUE(host.page().Notify(msg)) << "a click on a switch is the page's";
    EXPECT_TRUE(Sent("CLIENT_REQ_MTCSERVER").empty()) << "it acts once the box has changed";
    // A null sender is not taken either.
    msg.pSender = nullptr;
    EXPECT_FALSE(host.page().Notify(msg));
}
