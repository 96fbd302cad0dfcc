/*
 * Exercises KdCloudDataManageFrame against the scripted adapter of DialogFixture. Each test sets
 * the adapter's replies, opens the frame, then reads and presses controls through UiDriver,
 * checking both the texts shown and the JSON requests sent. F2, F3 and F4 press the MTConnect, OPC
 * UA and backup switches, and F7 closes the frame. A gate spanning those switches refuses a press
 * that comes too soon after another, so tests advance the clock by 2000 ms between presses.
 */
#include "ui/account/KdCloudDataManageFrame.h"

#include "toolkit/CButtonUI.h"
#include "toolkit/WinApi.h"
#include "ui/account/DataSwitchGate.h"
#include "ui/settings/DialogFixture.h"

using namespace DuiLib;
using nlohmann::json;

namespace {

constexpr DWORD kBlue = DataSwitchActions::kSuccessColour;
constexpr DWORD kRed = DataSwitchActions::kFailureColour;

class DataManageTest : public DialogFixture {
protected:
    // Each test starts from an open gate and a neutral adapter. Both servers are off, backup is
    // supported ("Y") but off, and MTConnect and OPC UA switches are answered with success.
    void SetUp() override
    {
        DialogFixture::SetUp();
        // The gate is reached through DataSwitchGate() rather than through the frame. It is reset
        // here, and again between cases that press twice.
        DataSwitchGate().Reset();
        adapter.ReplyServers(false, 0, false);
        adapter.ReplyBackupEnable("Y");
        adapter.ReplyBackup("FALSE", "");
        Answer("CLIENT_REQ_MTCSERVER", "ADAPTER_REP_MTCSERVER", {{"result", true}});
        Answer("CLIENT_REQ_OPCUASERVER", "ADAPTER_REP_OPCUASERVER", {{"result", true}});
    }

    // Keeps only backup requests whose MODE is "CHANGE". Backup reads sent under the same id when
    // the frame opens or refreshes are left out.
    std::vector<json> Changes() const
    {
        std::vector<json> changes;
        for (const json& request : Sent("CLIENT_REQ_BACKUP")) {
            if (request.value("MODE", "") == "CHANGE") {
                changes.push_back(request);
            }
        }
        return changes;
    }
};

} // namespace

// With MTConnect off, no status or server count is shown, and the button text keeps its leading
// space, " Enable MTConnect". The count 3 appears only when MTConnect is on.
TEST_F(DataManageTest, StatusShowsServersAndTheirNumber)
{
    struct Case {
        bool mtc;
        bool opcUa;
        const char* textMtc;
        const char* status;
        const char* number;
        const char* btnMtc;
        const char* textOpcUa;
        const char* btnOpcUa;
    };
    const Case cases[] = {
        {true, true, "Enabled", "Normal", "3", "Disable MTConnect", "Enabled", "Disable OPCUA"},
        {false, false, "Disabled", "", "", " Enable MTConnect", "Disabled", "Enable OPCUA"},
    };
    for (const Case& c : cases) {
        adapter.ReplyServers(c.mtc, 3, c.opcUa);
        KdCloudDataManageFrame frame;
        Open(frame);
        UiDriver ui(frame.GetHWND());
        EXPECT_EQ(ui.Text("Text_MTC"), c.textMtc);
        EXPECT_EQ(ui.Text("Lab_mstatus"), c.status);
        EXPECT_EQ(ui.Text("Lab_num"), c.number);
        EXPECT_EQ(ui.Text("Btn_MTC"), c.btnMtc);
        EXPECT_EQ(ui.Text("Text_OPCUA"), c.textOpcUa);
        EXPECT_EQ(ui.Text("Btn_OPCUA"), c.btnOpcUa);
    }
}

// With the adapter stopped, both servers show Abnormal. A press on either switch keeps Abnormal
// and greys that switch's button, and the backup button stays disabled.
TEST_F(DataManageTest, StoppedAdapterShowsAbnormalAndSwitchesReportIt)
{
    adapter.SetAdapterRunning(false);
    KdCloudDataManageFrame frame;
    Open(frame);
    UiDriver ui(frame.GetHWND());
    EXPECT_EQ(ui.Text("Text_MTC"), "Abnormal");
    EXPECT_EQ(ui.Text("Text_OPCUA"), "Abnormal");
    EXPECT_FALSE(ui.IsVisible("Text_Backup")) << "no answer about the backup: its row is hidden";

    ui.KeyPress(VK_F2);
    EXPECT_EQ(ui.Text("Text_MTC"), "Abnormal");
    EXPECT_EQ(TextColour(ui, "Btn_MTC"), DataSwitchActions::kGreyTextColour);
    // Waits out the gate after the F2 press so that the F3 press is not refused.
    clock->Advance(2000);
    ui.KeyPress(VK_F3);
    EXPECT_EQ(ui.Text("Text_OPCUA"), "Abnormal");
    EXPECT_EQ(TextColour(ui, "Btn_OPCUA"), DataSwitchActions::kGreyTextColour);
    EXPECT_FALSE(ui.IsEnabled("Btn_Backup"));
    ui.KeyPress(VK_F7);
    EXPECT_FALSE(IsWindow(frame.GetHWND()));
}

// Both "n" and "N" mark a device without backup. The row and tip are hidden, the button is blank
// and disabled, and F4 sends no change even once the gate is open.
TEST_F(DataManageTest, DeviceWithoutBackupHidesTheBackupRow)
{
    for (const char* status : {"n", "N"}) {
        adapter.ReplyBackupEnable(status);
        KdCloudDataManageFrame frame;
        Open(frame);
        UiDriver ui(frame.GetHWND());
        for (const char* name : {"Text_Backup", "Lab_Backup", "Tip_Backup"}) {
            EXPECT_FALSE(ui.IsVisible(name)) << name << " " << status;
        }
        EXPECT_FALSE(ui.IsEnabled("Btn_Backup"));
        EXPECT_EQ(ui.Text("Btn_Backup"), "");
        adapter.ClearRequests();
        clock->Advance(2000);
        ui.KeyPress(VK_F4);
        EXPECT_TRUE(Changes().empty());
    }
}

// Only a "TRUE" value shows a tip. A colour of 0 in a case means the tip colour is not checked.
TEST_F(DataManageTest, BackupReadShowsStateAndErrors)
{
    struct Case {
        const char* value;
        const char* error;
        const char* state;
        const char* tip;
        DWORD colour;
    };
    const Case cases[] = {
        {"TRUE", "", "Enabled", "Local data backup enabled.", kBlue},
        {"TRUE", "DBPASSWORDERROR", "Abnormal",
            "Failed to create database. Please confirm the password is correct.", kRed},
        {"TRUE", "DISKNOTENOUGH", "Abnormal",
            "Backup failed. Please confirm that the free space of hard disk is enough and restart "
            "KdCloudAdapter.",
            kRed},
        {"FALSE", "", "Disabled", "", 0},
        {"BROKEN", "", "Abnormal", "", 0},
    };
    for (const Case& c : cases) {
        adapter.ReplyBackup(c.value, c.error);
        KdCloudDataManageFrame frame;
        Open(frame);
        UiDriver ui(frame.GetHWND());
        EXPECT_EQ(ui.Text("Text_Backup"), c.state) << c.value << " " << c.error;
        EXPECT_EQ(ui.Text("Tip_Backup"), c.tip) << c.value << " " << c.error;
        if (c.colour != 0) {
            EXPECT_EQ(TextColour(ui, "Tip_Backup"), c.colour);
        }
    }
}

// Each case opens the frame with backup off, so the first change reports MODE_NOW "CLOSE", and the
// reply code then sets the tip, state and button. Only OPEN_SUCCESS turns backup on, so only its
// next change reports "OPEN". An unknown code shows Abnormal, and the next change still reports
// "CLOSE".
TEST_F(DataManageTest, BackupChangeResults)
{
    struct Case {
        const char* code;
        const char* tip;
        DWORD colour;
        const char* state; // Text_Backup afterwards
        const char* button;
        const char* nextMode; // what the next change asks
    };
    const Case cases[] = {
        {"OPEN_SUCCESS", "Local data backup enabled.", kBlue, "Enabled", "Disable Backup", "OPEN"},
        {"CLOSE_SUCCESS", "Local data backup disabled.", kBlue, "Disabled", "Enable Backup", "CLOSE"},
        {"UUIDISNULL", "Please confirm that the CNC controller is started.", kRed, "Disabled",
            "Enable Backup", "CLOSE"},
        {"DBNOTCREATE", "Failed to create database.", kRed, "Disabled", "Enable Backup", "CLOSE"},
        {"TABLENOTCREATE", "Failed to create a backup list.", kRed, "Disabled", "Enable Backup", "CLOSE"},
        {"DBPASSWORDERROR", "Failed to create database. Please confirm the password is correct.", kRed,
            "Disabled", "Enable Backup", "CLOSE"},
        {"DISKNOTENOUGH",
            "Backup failed. Please confirm that the free space of hard disk is enough and restart "
            "KdCloudAdapter.",
            kRed, "Disabled", "Enable Backup", "CLOSE"},
        {"SURPRISE", "Backup failed. Please check if KdCloudAdapter is started.", kRed, "Abnormal",
            "Enable Backup", "CLOSE"},
    };
    for (const Case& c : cases) {
        // Reset per case, since each case presses F4 twice and the gate is not part of the frame.
        DataSwitchGate().Reset();
        adapter.ReplyBackup("FALSE", "");
        KdCloudDataManageFrame frame;
        Open(frame);
        UiDriver ui(frame.GetHWND());
        adapter.ClearRequests();
        // The change is answered through the read reply, with the result code in its value slot.
        adapter.ReplyBackup(c.code, "");
        ui.KeyPress(VK_F4);
        ASSERT_EQ(Changes().size(), 1u);
        EXPECT_EQ(Changes()[0]["MODE_NOW"], "CLOSE");
        EXPECT_EQ(ui.Text("Tip_Backup"), c.tip) << c.code;
        EXPECT_EQ(TextColour(ui, "Tip_Backup"), c.colour) << c.code;
        EXPECT_EQ(ui.Text("Text_Backup"), c.state) << c.code;
        EXPECT_EQ(ui.Text("Btn_Backup"), c.button) << c.code;
        clock->Advance(2000);
        ui.KeyPress(VK_F4);
        ASSERT_EQ(Changes().size(), 2u);
        EXPECT_EQ(Changes()[1]["MODE_NOW"], c.nextMode) << c.code;
    }
}

// With no scripted answer to CLIENT_REQ_BACKUP, the change fails as an unknown code does: Abnormal
// state and the red check-the-adapter tip.
TEST_F(DataManageTest, BackupChangeWithoutAnswer)
{
    KdCloudDataManageFrame frame;
    Open(frame);
    UiDriver ui(frame.GetHWND());
    adapter.Forget("CLIENT_REQ_BACKUP");
    ui.KeyPress(VK_F4);
    EXPECT_EQ(ui.Text("Text_Backup"), "Abnormal");
    EXPECT_EQ(ui.Text("Tip_Backup"), "Backup failed. Please check if KdCloudAdapter is started.");
    EXPECT_EQ(TextColour(ui, "Tip_Backup"), kRed);
}

// The server count 7 is scripted while MTConnect is off, and appears only once the switch turns it
// on.
TEST_F(DataManageTest, MtcAndOpcUaSwitches)
{
    adapter.ReplyServers(false, 7, false);
    KdCloudDataManageFrame frame;
    Open(frame);
    UiDriver ui(frame.GetHWND());
    ASSERT_TRUE(ui.Click("Btn_MTC"));
    ASSERT_EQ(Sent("CLIENT_REQ_MTCSERVER").size(), 1u);
    EXPECT_EQ(Sent("CLIENT_REQ_MTCSERVER")[0]["Operate"], "open");
    EXPECT_EQ(ui.Text("Text_MTC"), "Enabled");
    EXPECT_EQ(ui.Text("Lab_mstatus"), "Normal");
    EXPECT_EQ(ui.Text("Lab_num"), "7");
    EXPECT_EQ(ui.Text("Btn_MTC"), "Disable MTConnect");
    EXPECT_EQ(TextColour(ui, "Btn_MTC"), DataSwitchActions::kButtonTextColour);

    clock->Advance(2000);
    ui.KeyPress(VK_F2);
    EXPECT_EQ(Sent("CLIENT_REQ_MTCSERVER")[1]["Operate"], "close");
    EXPECT_EQ(ui.Text("Text_MTC"), "Disabled");
    EXPECT_EQ(ui.Text("Lab_num"), "");
    EXPECT_EQ(ui.Text("Btn_MTC"), " Enable MTConnect");

    clock->Advance(2000);
    ui.KeyPress(VK_F3);
    EXPECT_EQ(Sent("CLIENT_REQ_OPCUASERVER")[0]["Operate"], "open");
    EXPECT_EQ(ui.Text("Text_OPCUA"), "Enabled");
    EXPECT_EQ(ui.Text("Btn_OPCUA"), "Disable OPCUA");

    clock->Advance(2000);
    // Scripting a false result makes the next OPC UA switch fail. The state shows Abnormal, and
    // the button greys but keeps its old text.
    Answer("CLIENT_REQ_OPCUASERVER", "ADAPTER_REP_OPCUASERVER", {{"result", false}});
    ui.KeyPress(VK_F3);
    EXPECT_EQ(Sent("CLIENT_REQ_OPCUASERVER")[1]["Operate"], "close");
    EXPECT_EQ(ui.Text("Text_OPCUA"), "Abnormal");
    EXPECT_EQ(TextColour(ui, "Btn_OPCUA"), DataSwitchActions::kGreyTextColour);
    EXPECT_EQ(ui.Text("Btn_OPCUA"), "Disable OPCUA") << "a failed switch keeps the state";
}

// An MTConnect press refuses a backup press 1500 ms later. A backup press 2500 ms after the
// refused one is accepted, and the refused press sends nothing.
TEST_F(DataManageTest, GateSpansTheThreeSwitches)
{
    KdCloudDataManageFrame frame;
    Open(frame);
    UiDriver ui(frame.GetHWND());
    ui.KeyPress(VK_F2);
    clock->Advance(1500);
    ui.KeyPress(VK_F4);
    EXPECT_TRUE(Changes().empty()) << "1.5 s after the MTConnect switch";
    clock->Advance(2500);
    ui.KeyPress(VK_F4);
    EXPECT_EQ(Changes().size(), 1u) << "2.5 s after the refused press";
    EXPECT_EQ(Sent("CLIENT_REQ_MTCSERVER").size(), 1u);
}

// Posts the refresh timer by hand. This sends the three reads in this order and applies their
// answers to the rows. ClearRequests just before keeps the opening requests out of RequestIds().
TEST_F(DataManageTest, RefreshesEverySecond)
{
    KdCloudDataManageFrame frame;
    Open(frame);
    UiDriver ui(frame.GetHWND());
    EXPECT_EQ(ui.Text("Text_MTC"), "Disabled");
    adapter.ReplyServers(true, 2, true);
    adapter.ReplyBackup("TRUE", "");
    adapter.ClearRequests();
    SendMessage(frame.GetHWND(), WM_TIMER, KdCloudDataManageFrame::kRefreshTimer);
    EXPECT_EQ(adapter.RequestIds(),
        (std::vector<std::string> {
            "UI_REQ_MTCANDOPCUASTATUS", "CLIENT_REQ_BACKUPENABLE", "CLIENT_REQ_BACKUP"}));
    EXPECT_EQ(ui.Text("Text_MTC"), "Enabled");
    EXPECT_EQ(ui.Text("Lab_num"), "2");
    EXPECT_EQ(ui.Text("Text_Backup"), "Enabled");
    EXPECT_EQ(ui.Text("Btn_Backup"), "Disable Backup");
}
