/*
 * Drives the main window, built from the program's skins, against a ScriptedAdapter that answers
 * each request ID with a canned JSON reply and records the IDs it was asked. SetUp scripts a
 * healthy gateway, and each test opens the window for a model and a language and then replaces
 * only the answers it checks. Tick sends WM_TIMER and waits on the window's ReadsShown or
 * StatusReadsShown counter until the worker's read is on screen, so assertions see settled UI.
 * Pushes go through the receiver's Answer as the network side would. Modal dialogs are driven by
 * WhenOpen callbacks that run while the dialog's own loop is active.
 */
#include "ui/main/VoDiviravEZUduru.h"

#include "link/KdZmqReceive.h"
#include "platform/Clock.h"
#include "platform/DriveMap.h"
#include "platform/ManualClock.h"
#include "platform/QrFolder.h"
#include "platform/TextEncoding.h"
#include "platform/qt/ScriptedDesktop.h"
#include "platform/qt/TrayIcon.h"
#include "support/ProgramSkins.h"
#include "support/ScriptedAdapter.h"
#include "support/TestSettings.h"
#include "support/UiDriver.h"
#include "support/WhenOpen.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/WinApi.h"
#include "ui/main/PageSwitchGate.h"
#include "ui/main/StatusColours.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>

using namespace DuiLib;
using nlohmann::json;

namespace {

// The dashboard test expects 87.65 from OpenRate 0.8765 × 100, and 12.00 and 5.50 hours, which are
// the pie's 43200 s and 19800 s divided by 3600.
const char* kChartReply = R"({"ID":"ADAPTER_REP_CHARTDATA","uuid":"dev-7","OpenRate":0.8765,"OEE":0.4567,
    "TimeLineItems":[{"key":"Running","value":"43200"},{"key":"Idle","value":"43200"}],
    "PieItems":[{"key":"Running","value":"43200"},{"key":"Idle","value":"19800"}],
    "ErrorItems":[{"key":1,"value":3}],"WarningItems":[{"key":2,"value":12}],"InfoItems":[]})";

// The main window drawn from the program's skins against a scripted adapter
// that reports a healthy gateway; each test changes what it needs.
class MainWindowTest : public testing::Test {
protected:
    // Every request that a status tick sends has an answer here, so the overview starts with every
    // row filled. A test replaces an answer with Answer or removes it with Forget.
    void SetUp() override
    {
        // An assertion that fails in SetUp stops the test before the body runs, and the message
        // names the folder that was searched.
        ASSERT_TRUE(skins.Found()) << skins.Folder();
        // The scripted desktop records message boxes, which some tests read back.
        SetDesktop(desktop);
        Answer("CLIENT_REQ_DEVICEINFOLOCAL", {{"ID", "ADAPTER_REP_DEVICEINFOLOCAL"}, {"uuid", "dev-7"}});
        Answer("ADAPTERUI_REQ_CHARTDATA", json::parse(kChartReply));
        SetCloud("ALL", true);
        SetDrive(true, "running");
        adapter.ReplyServers(true, 3, false);
        adapter.ReplyBackupEnable("Y");
        adapter.ReplyBackup("TRUE", "");
        Answer("ADAPTERUI_REQ_STOPREMOTESUPPORT", {{"ID", "ADAPTER_REP_STOPREMOTESUPPORT"}, {"result", 0}});
    }

    // The window is destroyed first, while the scripted desktop it was created with is still
    // installed.
    void TearDown() override
    {
        window.reset();
        SetDesktop(nullptr);
    }

    void Answer(const std::string& id, json reply) { adapter.Reply(id, std::move(reply)); }
    // The mode travels as Items[0].Value and the connection state as Connect.
    void SetCloud(const std::string& mode, bool connected)
    {
        Answer("CLIENT_REQ_INITMODE",
            {{"ID", "ADAPTER_REP_INITMODE"}, {"Items", {{{"Value", mode}}}}, {"Connect", connected}});
    }
    // Scripts both the drive's on or off state and its sync result.
    void SetDrive(bool on, const std::string& sync)
    {
        Answer(
            "CLIENT_REQ_PANSTATE", {{"ID", "ADAPTER_REP_PANSTATE"}, {"PanState", on}, {"PanType", "Cloud"}});
        Answer("CLIENT_REQ_PANALLSYNCSTATE", {{"ID", "ADAPTER_REP_PANALLSYNCSTATE"}, {"result", sync}});
    }

    // Creates the main window for a model and language, as the program does.
    UiDriver Open(const std::string& model, const std::string& language)
    {
        // The model chooses the skin: PX20 opens at 1024×768 and every other model at 800×600.
        UseModelAndLanguage(model, language);
        window = std::make_unique<VoDiviravEZUduru>(receiver);
        const int width = model == "PX20" ? 1024 : 800;
        const int height = model == "PX20" ? 768 : 600;
        EXPECT_NE(window->Create(nullptr, VoDiviravEZUduru::kTitle, 0x96C80000, 0x100, 0, 0, width, height),
            nullptr);
        // One pass of events handles whatever the window posts while it is being created, before
        // the driver is returned.
        UiDriver::ProcessEvents();
        return UiDriver(window->GetHWND());
    }

    // Fires a timer; a tick whose read runs on the worker (status, chart
    // data, administrator) returns once the read is shown.
    void Tick(UINT timer)
    {
        // The counter is read before the timer fires, so a read that arrived earlier cannot
        // satisfy the wait.
        const int shown = window->ReadsShown();
        SendMessage(window->GetHWND(), WM_TIMER, timer, 0);
        UiDriver::ProcessEvents();
        // The memory timer starts no worker read, so waiting on it would only run into the 10 s
        // limit.
        if (timer != VoDiviravEZUduru::kMemoryTimer) {
            WaitForRead(shown);
        }
    }

    // Waits until the window has shown a worker's read (of any kind, or a
    // status read) after the `shown`th.
    void WaitForRead(int shown)
    {
        WaitUntil([&] { return window->ReadsShown() > shown; }, "no read arrived");
    }
    void WaitForStatus(int shown)
    {
        WaitUntil([&] { return window->StatusReadsShown() > shown; }, "no status read arrived");
    }

    // The worker's reads arrive as posted messages.
    void WaitUntil(const std::function<bool()>& done, const char* failure)
    {
        // Bounded at 10 s; a timeout is reported as a failure, but the test goes on.
        EXPECT_TRUE(UiDriver::ProcessEventsUntil(done, std::chrono::seconds(10))) << failure;
    }

    void AddTrayIcon()
    {
        // Adding the icon starts a status read; waiting for it means the tooltip holds the status
        // lines rather than the title.
        const int shown = window->StatusReadsShown();
        window->AddTrayIcon();
        WaitForStatus(shown);
    }

    // Hands a pushed message to the window's listener as the receiver does.
    std::string Push(const json& message)
    {
        // Answer runs the listener on this thread; the events pumped next deliver what the
        // listener posted to the window.
        const std::string reply = receiver.Answer(message.dump());
        UiDriver::ProcessEvents();
        return reply;
    }

    // Found() reports whether the program's skin folder exists.
    ProgramSkins skins;
    std::shared_ptr<ScriptedDesktop> desktop = std::make_shared<ScriptedDesktop>();
    ScriptedAdapter adapter;
    // Must be declared before window, which holds a reference to it: members are destroyed in
    // reverse order, so the window goes first.
    KdZmqReceive receiver {"tcp://127.0.0.1:*"};
    std::unique_ptr<VoDiviravEZUduru> window;
};

// Chinese UI text is compared in the form that Utf8ToAnsi gives.
std::string Gbk(const char* utf8)
{
    return Utf8ToAnsi(utf8);
}

} // namespace

TEST_F(MainWindowTest, StatusTickColoursEveryRowAndWritesTheTooltip)
{
    UiDriver ui = Open("Normal", "English");
    AddTrayIcon();
    Tick(VoDiviravEZUduru::kStatusTimer);

    // The board records the colour set each row was given, so rows are checked by pointer
    // identity.
    const StatusBoard& board = *window->Status();
    EXPECT_EQ(ui.Text("Lab_AStatus"), "Connected");
    EXPECT_EQ(board.Colours(StatusBoard::Adapter), &StatusColour::Green);
    EXPECT_EQ(ui.Text("Lab_NStatus"), "Enabled");
    EXPECT_EQ(board.Colours(StatusBoard::Cloud), &StatusColour::Green);
    EXPECT_EQ(ui.Text("Lab_SStatus"), "DisConnected");
    // With no push received, the remote row reads DisConnected in orange rather than red.
    EXPECT_EQ(board.Colours(StatusBoard::Remote), &StatusColour::Orange);
    EXPECT_EQ(board.Colours(StatusBoard::Drive), &StatusColour::Green);
    EXPECT_EQ(ui.Text("Lab_MStatus"), "Connected");
    EXPECT_EQ(ui.Text("Lab_OStatus"), "Disabled");
    EXPECT_EQ(board.Colours(StatusBoard::OpcUa), &StatusColour::Grey);
    EXPECT_EQ(ui.Text("Lab_num"), "3");
    EXPECT_TRUE(ui.IsSelected("CKB_MtC"));
    EXPECT_FALSE(ui.IsSelected("CKB_OPCUA"));
    // The backup row shows once the device is known to have a backup.
    EXPECT_TRUE(ui.IsVisible("HLayout_Backup"));
    EXPECT_EQ(ui.Text("Lab_BStatus"), "Enabled");
    // The tray keeps the first 127 characters of the lines.
    const std::string lines = "Background Sevice:Connected\nKdCloud:Enabled\nRemote Support:DisConnected\n"
                              "KdDrive:Enabled\nMTC:Connected\nOPCUA:Disabled\nLocal Data Backup:Enabled\n";
    // The tooltip is the overview's lines cut to kMaxToolTipBytes.
    EXPECT_EQ(window->Tray()->ToolTip(), lines.substr(0, TrayIcon::kMaxToolTipBytes));
}

TEST_F(MainWindowTest, AdapterStoppedShowsOnlyItsRowAndComesBackWithinOneTick)
{
    UiDriver ui = Open("Normal", "English");
    AddTrayIcon();
    adapter.SetAdapterRunning(false);
    // Clearing the log here means RequestIds later holds only what this tick sent.
    adapter.ClearRequests();
    Tick(VoDiviravEZUduru::kStatusTimer);

    EXPECT_EQ(ui.Text("Lab_AStatus"), "DisConnected");
    EXPECT_EQ(window->Status()->Colours(StatusBoard::Adapter), &StatusColour::Red);
    for (const char* hidden : {"Lab_NStatus", "Color_NStatus", "Lab_SStatus", "Lab_DStatus", "Lab_MStatus"}) {
        EXPECT_FALSE(ui.IsVisible(hidden)) << hidden;
    }
    EXPECT_FALSE(ui.IsEnabled("CKB_KdCloud"));
    EXPECT_EQ(window->Tray()->ToolTip(), "Background Sevice:DisConnected\n");
    EXPECT_TRUE(adapter.RequestIds().empty()) << "nothing is sent to a stopped adapter";

    // A single tick after the adapter runs again brings the other rows back.
    adapter.SetAdapterRunning(true);
    Tick(VoDiviravEZUduru::kStatusTimer);
    EXPECT_EQ(ui.Text("Lab_AStatus"), "Connected");
    EXPECT_TRUE(ui.IsVisible("Lab_NStatus"));
    EXPECT_EQ(ui.Text("Lab_NStatus"), "Enabled");
    EXPECT_TRUE(ui.IsEnabled("CKB_KdCloud"));
}

TEST_F(MainWindowTest, CloudModesAndDriveStatesGiveTheirRows)
{
    struct Case {
        const char* mode;
        bool connected;
        const char* cloudText;
        const StatusColours* cloudColours;
        const char* pageText;
    };
    // Mode names match without regard to case; an unknown mode reads Abnormal in red, both on the
    // overview and on the page label.
    const Case cases[] = {
        {"all", true, "Enabled", &StatusColour::Green, "Online"},
        {"ALL", false, "DisConnected", &StatusColour::Red, "DisConnected"},
        {"mtc", true, "Disabled", &StatusColour::Grey, "Offline"},
        {"MTC", false, "Disabled", &StatusColour::Grey, "Offline"},
        {"odd", true, "Abnormal", &StatusColour::Red, "Abnormal"},
    };
    UiDriver ui = Open("Normal", "English");
    for (const Case& c : cases) {
        SetCloud(c.mode, c.connected);
        Tick(VoDiviravEZUduru::kStatusTimer);
        EXPECT_EQ(ui.Text("Lab_NStatus"), c.cloudText) << c.mode;
        EXPECT_EQ(window->Status()->Colours(StatusBoard::Cloud), c.cloudColours) << c.mode;
        EXPECT_EQ(ui.Text("Lab_nstatus"), c.pageText) << c.mode;
    }
    // With no answer scripted, the cloud row also reads Abnormal.
    adapter.Forget("CLIENT_REQ_INITMODE");
    Tick(VoDiviravEZUduru::kStatusTimer);
    EXPECT_EQ(ui.Text("Lab_NStatus"), "Abnormal");

    struct DriveCase {
        bool on;
        const char* sync;
        const char* text;
        const StatusColours* colours;
    };
    // Order matters: the paused case follows running, so the green it keeps comes from the case
    // before it.
    for (const DriveCase& c : {DriveCase {true, "idle", "Enabled", &StatusColour::Orange},
             DriveCase {true, "error", "Enabled", &StatusColour::Red},
             DriveCase {false, "running", "Disabled", &StatusColour::Grey},
             DriveCase {true, "running", "Enabled", &StatusColour::Green},
             // An unknown sync state keeps the colours.
             DriveCase {true, "paused", "Enabled", &StatusColour::Green}}) {
        SetDrive(c.on, c.sync);
        Tick(VoDiviravEZUduru::kStatusTimer);
        EXPECT_EQ(ui.Text("Lab_DStatus"), c.text) << c.sync;
        EXPECT_EQ(window->Status()->Colours(StatusBoard::Drive), c.colours) << c.sync;
    }
}

TEST_F(MainWindowTest, BackupRowFollowsAvailabilityAndItsErrors)
{
    // PX10 in Chinese, so the expected texts go through Gbk.
    UiDriver ui = Open("PX10", "Chinese");
    Tick(VoDiviravEZUduru::kStatusTimer);
    EXPECT_TRUE(ui.IsVisible("HLayout_Backup"));
    EXPECT_EQ(ui.Text("Lab_BStatus"), Gbk("已开启"));

    // A backup reply with an error code reads abnormal in red.
    adapter.ReplyBackup("TRUE", "DISKNOTENOUGH");
    Tick(VoDiviravEZUduru::kStatusTimer);
    EXPECT_EQ(ui.Text("Lab_BStatus"), Gbk("异常"));
    EXPECT_EQ(window->Status()->Colours(StatusBoard::Backup), &StatusColour::Red);

    // With no backup answer, the row reads not enabled.
    adapter.Forget("CLIENT_REQ_BACKUP");
    Tick(VoDiviravEZUduru::kStatusTimer);
    EXPECT_EQ(ui.Text("Lab_BStatus"), Gbk("未开启"));

    // The panel's tick checks availability after the overview: the row goes
    // at the tick after the device reports no backup.
    adapter.ReplyBackupEnable("n");
    // The first tick still shows the row; the second removes it.
    Tick(VoDiviravEZUduru::kStatusTimer);
    Tick(VoDiviravEZUduru::kStatusTimer);
    EXPECT_FALSE(ui.IsVisible("HLayout_Backup"));
}

TEST_F(MainWindowTest, RemoteConnectionCountFromAPushTurnsTheRowGreen)
{
    UiDriver ui = Open("Normal", "English");
    EXPECT_EQ(Push({{"ID", "SUNSERVICE_PUB_MSG"}, {"cmd", "current_listsize"}, {"size", 2}, {"status", 1}}),
        R"({"ID":"SUNSERVICE_PUB_MSG","result":"success"})");
    // The remote page label changes as soon as the push is handled; the overview row waits for the
    // next status tick.
    EXPECT_EQ(ui.Text("Lab_rstatus"), "Online");
    Tick(VoDiviravEZUduru::kStatusTimer);
    EXPECT_EQ(ui.Text("Lab_SStatus"), "Connected");
    EXPECT_EQ(window->Status()->Colours(StatusBoard::Remote), &StatusColour::Green);

    // A state given as text changes nothing.
    Push({{"ID", "SUNSERVICE_PUB_MSG"}, {"status", "3"}});
    EXPECT_EQ(ui.Text("Lab_rstatus"), "Online");
    Push({{"ID", "SUNSERVICE_PUB_MSG"}, {"status", 2}});
    EXPECT_EQ(ui.Text("Lab_rstatus"), "Logging in...");
}

TEST_F(MainWindowTest, AnnouncementsPopUpOneAfterAnotherAndCarryTheDeviceId)
{
    Open("Normal", "English");
    std::vector<std::string> shown;
    // Re-arms WhenOpen from inside its own callback, so the second popup, which opens only after
    // the first one closes, is also read and closed; it stops after two.
    std::function<void()> closeNext = [&] {
        WhenOpen([&] { return window->Popup() != nullptr ? window->Popup()->GetHWND() : nullptr; },
            [&](HWND popup) {
                shown.push_back(UiDriver(popup).Text("Text_Message"));
                UiDriver(popup).Click("Btn_close");
                if (shown.size() < 2) {
                    closeNext();
                }
            });
    };
    closeNext();
    // The acknowledgement carries the uuid that the device-info answer in SetUp gave.
    EXPECT_EQ(Push({{"ID", "WBS_PUB_MSG"}, {"content_cn", "一"}, {"content_en", "first"}}),
        R"({"ID":"WBC_RES_MSG","result":true,"uuid":"dev-7"})");
    Push({{"ID", "WBS_PUB_MSG"}, {"content_cn", "二"}, {"content_en", "second"}});
    // At most 200 pumps for the queued popup to open and close.
    for (int i = 0; i < 200 && shown.size() < 2; ++i) {
        UiDriver::ProcessEvents();
    }
    EXPECT_EQ(shown, (std::vector<std::string> {"first", "second"}));
}

TEST_F(MainWindowTest, PanelKeysOpenTheirDialogsOnceAndF7Hides)
{
    UiDriver ui = Open("PX10", "English");
    ShowWindow(window->GetHWND(), SW_SHOW);
    HWND first = nullptr;
    HWND duringRun = nullptr;
    // The callback runs inside the dialog's modal loop, so ui.KeyPress(VK_F2) below returns only
    // after the F7 here has closed the dialog.
    WhenOpen([&] { return window->DataManageDialog() ? window->DataManageDialog()->GetHWND() : nullptr; },
        [&](HWND dialog) {
            first = dialog;
            // F2 again while the dialog runs opens no second one.
            SendMessage(window->GetHWND(), WM_KEYUP, VK_F2, 0);
            duringRun = window->DataManageDialog()->GetHWND();
            UiDriver(dialog).KeyPress(VK_F7);
        });
    ui.KeyPress(VK_F2);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(duringRun, first);
    // The dialog pointer is cleared once the dialog closes.
    EXPECT_EQ(window->DataManageDialog(), nullptr);

    adapter.ClearRequests();
    WhenOpen([&] { return window->SystemDialog() ? window->SystemDialog()->GetHWND() : nullptr; },
        [&](HWND dialog) { UiDriver(dialog).KeyPress(VK_F7); });
    ui.KeyPress(VK_F6);
    // Closing the settings fetches the chart data again.
    const std::vector<std::string> ids = adapter.RequestIds();
    EXPECT_NE(std::find(ids.begin(), ids.end(), "ADAPTERUI_REQ_CHARTDATA"), ids.end());

    // F7 on the main window hides it but does not destroy it.
    ui.KeyPress(VK_F7);
    EXPECT_FALSE(IsWindowVisible(window->GetHWND()));
    EXPECT_TRUE(IsWindow(window->GetHWND())) << "closing only hides";
}

TEST_F(MainWindowTest, F4OpensTheRepairMenuOnce)
{
    UiDriver ui = Open("PX20", "English");
    ShowWindow(window->GetHWND(), SW_SHOW);
    // A tick's answer ends any silence an earlier test left on the endpoint.
    Tick(VoDiviravEZUduru::kStatusTimer);
    HWND first = nullptr;
    HWND duringRun = nullptr;
    WhenOpen([&] { return window->RepairDialog() ? window->RepairDialog()->GetHWND() : nullptr; },
        [&](HWND dialog) {
            first = dialog;
            SendMessage(window->GetHWND(), WM_KEYUP, VK_F4, 0);
            duringRun = window->RepairDialog()->GetHWND();
            UiDriver(dialog).KeyPress(VK_F7);
        });
    ui.KeyPress(VK_F4);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(duringRun, first);
    EXPECT_EQ(window->RepairDialog(), nullptr);
    // After the dialog closes, the F4 button shows the image named here.
    EXPECT_EQ(ui.Find("btn_fixregister")->GetBkImage(), "PX20-F4-0.bmp");
}

TEST_F(MainWindowTest, TheRepairPageLoadsItsRecordsWhenSelected)
{
    // One record, with status "2", which the page shows as Treating; allnum 9 is more than this
    // one record, and the next-page button is enabled.
    Answer("CLIENT_REQ_REPIRELIST",
        {{"ID", "ADAPTER_REP_REPIRELIST"}, {"allnum", 9},
            {"value", {{{"createtime", "2026-12-01 08:00:00"}, {"repairid", "R1"}, {"status", "2"}}}}});
    UiDriver ui = Open("Normal", "English");
    Tick(VoDiviravEZUduru::kStatusTimer);
    // The repair list is not read until its page is selected.
    EXPECT_EQ(ui.Text("FixCode_0"), "");
    ASSERT_TRUE(ui.Click("m_olfix"));
    EXPECT_EQ(ui.Text("FixCode_0"), "R1");
    EXPECT_EQ(ui.Text("FixStatus_0"), "Treating");
    EXPECT_TRUE(ui.IsEnabled("Btn_NextPage"));
    std::string shown;
    WhenOpen(
        [&] {
            return window->Repairs()->DetailsDialog() ? window->Repairs()->DetailsDialog()->GetHWND()
                                                      : nullptr;
        },
        [&](HWND details) {
            shown = UiDriver(details).Text("Text_RepNo");
            UiDriver(details).Click("Btn_Back");
        });
    // The details dialog shows the repair number of the row that was clicked.
    ASSERT_TRUE(ui.Click("FixLook_0"));
    EXPECT_EQ(shown, "R1");
}

TEST_F(MainWindowTest, TrayClickBringsTheHiddenWindowBack)
{
    Open("PX20", "Chinese");
    AddTrayIcon();
    // WM_CLOSE only hides the window, so the tray message can bring it back.
    SendMessage(window->GetHWND(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindowVisible(window->GetHWND()));
    SendMessage(window->GetHWND(), VoDiviravEZUduru::kTrayMessage, 0, 0);
    UiDriver::ProcessEvents();
    EXPECT_TRUE(IsWindowVisible(window->GetHWND()));
}

TEST_F(MainWindowTest, DashboardShowsTheDayAndKeepsItWhenTheAdapterDoesNotAnswer)
{
    UiDriver ui = Open("Normal", "English");
    // Filled when the window opens, from kChartReply.
    EXPECT_EQ(ui.Text("LabOpenRate"), "87.65");
    EXPECT_EQ(ui.Text("LabRuntime"), "12.00");
    EXPECT_EQ(ui.Text("LabIdletime"), "5.50");
    EXPECT_EQ(ui.Text("LaberrorNum"), "3");
    EXPECT_EQ(ui.Text("LabWarnNum"), "12");

    // With no device-info answer, selecting the analysis page keeps the chart already held rather
    // than clearing it.
    adapter.Forget("CLIENT_REQ_DEVICEINFOLOCAL");
    ASSERT_TRUE(ui.Click("m_danalyze"));
    EXPECT_EQ(ui.Text("LabOpenRate"), "87.65");
    EXPECT_EQ(window->Chart().openRate, 0.8765);
}

TEST_F(MainWindowTest, TheAnalysisDialogGetsTheDataAndNewDataWhileOpen)
{
    UiDriver ui = Open("Normal", "English");
    ASSERT_TRUE(ui.Click("m_danalyze"));
    bool handedOver = false;
    // The dialog opens at the main window's top-left corner, 600×400.
    WhenOpen([&] { return window->AnalysisDialog() ? window->AnalysisDialog()->GetHWND() : nullptr; },
        [&](HWND dialog) {
            EXPECT_EQ(GetWindowText(dialog), "Monitor Dashboard");
            RECT main {};
            RECT rc {};
            GetWindowRect(window->GetHWND(), &main);
            GetWindowRect(dialog, &rc);
            // Window rectangles are client areas; positions place frames,
            // which the platform may draw a few pixels wide.
            EXPECT_NEAR(rc.left, main.left, 4);
            EXPECT_NEAR(rc.top, main.top, 4);
            EXPECT_EQ(rc.right - rc.left, 600);
            EXPECT_EQ(rc.bottom - rc.top, 400);
            // New chart data arrives while the dialog is open; the chart tick runs inside the
            // modal loop, and handedOver records whether the window took it over.
            Answer("ADAPTERUI_REQ_CHARTDATA",
                {{"ID", "ADAPTER_REP_CHARTDATA"}, {"uuid", "dev-7"}, {"OpenRate", 0.5}, {"OEE", 0.25}});
            Tick(VoDiviravEZUduru::kChartTimer);
            handedOver = window->Chart().openRate == 0.5;
            UiDriver(dialog).Click("Btn_close");
        });
    ASSERT_TRUE(ui.Click("Btn_table"));
    EXPECT_TRUE(handedOver);
    // 0.5 is shown as 50.00 once the dialog is closed.
    EXPECT_EQ(ui.Text("LabOpenRate"), "50.00");
}

TEST_F(MainWindowTest, MemoryTrimRunsOnItsTimerAboveTheLimitOnly)
{
    Open("PX10", "English");
    struct Case {
        uint64_t resident;
        bool released;
    };
    constexpr uint64_t kMiB = 1024 * 1024;
    // The limit lies between the two cases: 25.9 MiB releases nothing and 26 MiB releases.
    for (const Case& c : {Case {25 * kMiB + 9 * kMiB / 10, false}, Case {26 * kMiB, true}}) {
        bool released = false;
        // MemoryTrim gets a resident-size reader and a release action; both lambdas capture locals
        // of this iteration, which live until after the Tick.
        window->SetMemoryTrim(MemoryTrim([&] { return c.resident; }, [&] { released = true; }));
        Tick(VoDiviravEZUduru::kMemoryTimer);
        EXPECT_EQ(released, c.released) << c.resident;
    }
}

TEST_F(MainWindowTest, DestroyingTheWindowEndsTheMessageLoopAndTheListener)
{
    Open("Normal", "English");
    // Destroys the native window first, then the object.
    DestroyWindow(window->GetHWND());
    window.reset();
    // No listener answers once the window is gone.
    EXPECT_EQ(receiver.Answer(R"({"ID":"WBS_PUB_MSG","content_en":"x"})"), "");
    // The quit the window asked for would end every event loop after it,
    // the modal loops of later tests in this process included; running the
    // application's loop to its end takes it back.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

TEST_F(MainWindowTest, SettingsPageFillsOnSelectionAndReportsTheLanguageChange)
{
    // The server address comes as a full URL, but the edit box shows only the host.
    Answer("CLIENT_REQ_GETIP", {{"ID", "ADAPTER_REP_GETIP"}, {"Content", "https://cloud.example.com/api"}});
    Answer("CLIENT_REQ_GETINTERVAL", {{"ID", "ADAPTER_REP_GETINTERVAL"}, {"Content", 500}});
    Answer("CLIENT_REQ_GETDATAANALYZEONOFF", {{"ID", "ADAPTER_REP_GETDATAANALYZEONOFF"}, {"result", true}});
    UiDriver ui = Open("Normal", "English");
    ASSERT_TRUE(ui.Click("m_systemset"));
    EXPECT_EQ(ui.Text("Edit_IP"), "cloud.example.com");
    EXPECT_EQ(ui.Text("Edit_time"), "500");
    EXPECT_TRUE(ui.IsSelected("Opt_open"));

    // The adapter does not take the change: the outcome comes back as 1128.
    EXPECT_TRUE(ui.IsVisible("Cob_Language"));
    // English is entry 1, and selecting entry 0 asks for the change; no answer is scripted for it.
    EXPECT_EQ(ui.CurSel("Cob_Language"), 1);
    ui.SelectComboItem("Cob_Language", 0);
    ASSERT_EQ(desktop->MessageBoxes().size(), 1u);
    EXPECT_EQ(
        desktop->MessageBoxes()[0].text, "Failed to set language,because KdCloudAdapter is not start !");
    EXPECT_EQ(desktop->MessageBoxes()[0].caption, "Result");
    EXPECT_EQ(ui.CurSel("Cob_Language"), 1) << "the language in use stays chosen";
}

TEST_F(MainWindowTest, RefusedInterfacePressAsksForAStatusRefresh)
{
    // A manual clock lets the test place the second press 1500 ms after the first without waiting.
    auto clock = std::make_shared<ManualClock>();
    SetClock(clock);
    // Resets the shared gate so that presses from earlier tests do not count here.
    PageSwitchGate::Shared().Reset();
    Answer("CLIENT_REQ_OPCUASERVER", {{"ID", "ADAPTER_REP_OPCUASERVER"}, {"result", "success"}});
    UiDriver ui = Open("Normal", "English");
    ASSERT_TRUE(ui.Click("m_datamag"));
    // The first press is let through and sends its request.
    ASSERT_TRUE(ui.Click("CKB_OPCUA"));
    adapter.ClearRequests();
    clock->Advance(1500);
    const int shown = window->StatusReadsShown();
    // The second press is refused by the gate, so it sends nothing and asks for a status refresh
    // instead.
    ASSERT_TRUE(ui.Click("CKB_OPCUA"));
    UiDriver::ProcessEvents();
    WaitForStatus(shown);
    const std::vector<std::string> ids = adapter.RequestIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "CLIENT_REQ_OPCUASERVER"), 0)
        << "the refused press sent nothing";
    // The 1129 refresh read the real states again, the overview's included.
    EXPECT_NE(std::find(ids.begin(), ids.end(), "CLIENT_REQ_INITMODE"), ids.end());
    // The switch goes back to the state the refresh read.
    EXPECT_FALSE(ui.IsSelected("CKB_OPCUA"));
    SetClock(nullptr);
}

TEST_F(MainWindowTest, TheTrayIconStartsWithTheStatusAsItsTooltip)
{
    UiDriver ui = Open("PX20", "English");
    AddTrayIcon();
    EXPECT_TRUE(window->Tray()->IsAdded());
    // The tooltip is checked only for its leading lines.
    EXPECT_EQ(window->Tray()->ToolTip().rfind("Background Sevice:Connected\nKdCloud:Enabled\n", 0), 0u);
    EXPECT_EQ(ui.Text("Lab_AStatus"), "Connected") << "the overview is filled before the first tick";
}

TEST_F(MainWindowTest, TheTrayIconShowsTheTitleUntilTheFirstReadArrives)
{
    Open("PX20", "English");
    // Called directly rather than through the fixture helper, so that the tooltip can be checked
    // before any read arrives.
    window->AddTrayIcon();
    EXPECT_EQ(window->Tray()->ToolTip(), VoDiviravEZUduru::kTitle) << "adding the icon waits for nobody";
    // After the first status read, the title gives way to the status lines.
    WaitForStatus(0);
    EXPECT_EQ(window->Tray()->ToolTip().rfind("Background Sevice:Connected\n", 0), 0u);
}

TEST_F(MainWindowTest, TrayExitDeletesTheQrImagesAndEndsWithExitCodeFour)
{
    QTemporaryDir drive;
    // Maps drive C to the temporary directory, so the QR folder and the images land there.
    SetDriveRoot('C', drive.path().toStdString());
    EnsureQrFolder();
    const std::string folder = MapDrivePath(kQrFolder);
    for (const char* name : {"bind.bmp", "repair.bmp"}) {
        QFile image(QString::fromStdString(folder + name));
        ASSERT_TRUE(image.open(QIODevice::WriteOnly));
    }
    Open("Normal", "English");
    AddTrayIcon();
    // The child is forked as it is: the files it deletes are the ones made here.
    GTEST_FLAG_SET(death_test_style, "fast");
    // The tray menu's first action runs in the child process, and the child must end with code 4.
    EXPECT_EXIT(window->Tray()->Menu().actions().front()->trigger(), testing::ExitedWithCode(4), "");
    // Checked in the parent: the child deleted the files on the same file system.
    EXPECT_TRUE(QDir(QString::fromStdString(folder)).entryList({"*.bmp"}, QDir::Files).isEmpty());
    // Removes the mapping set up at the start of the test.
    SetDriveRoot('C', "");
}

TEST_F(MainWindowTest, AStatusTickAsksEachQuestionOnceInTheAdaptersOrder)
{
    using Ids = std::vector<std::string>;
    struct Case {
        const char* model;
        const char* backupEnable;
        Ids expected;
    };
    // Every tick starts with these five requests, in this order.
    const Ids front = {"ADAPTERUI_REQ_STOPREMOTESUPPORT", "CLIENT_REQ_INITMODE", "CLIENT_REQ_PANSTATE",
        "CLIENT_REQ_PANALLSYNCSTATE", "UI_REQ_MTCANDOPCUASTATUS"};
    const auto with = [&front](Ids tail) {
        Ids ids = front;
        ids.insert(ids.end(), tail.begin(), tail.end());
        return ids;
    };
    // The model does not change the order: when the backup is enabled, the backup state is read
    // before the enable flag; otherwise only the flag is read.
    const Case cases[] = {
        {"Normal", "Y", with({"CLIENT_REQ_BACKUP", "CLIENT_REQ_BACKUPENABLE"})},
        {"PX20", "Y", with({"CLIENT_REQ_BACKUP", "CLIENT_REQ_BACKUPENABLE"})},
        {"Normal", "N", with({"CLIENT_REQ_BACKUPENABLE"})},
        {"PX10", "N", with({"CLIENT_REQ_BACKUPENABLE"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " backup " + c.backupEnable);
        adapter.ReplyBackupEnable(c.backupEnable);
        Open(c.model, "English");
        adapter.ClearRequests();
        Tick(VoDiviravEZUduru::kStatusTimer);
        EXPECT_EQ(adapter.RequestIds(), c.expected);
        // The window is destroyed before the next case opens its own.
        window.reset();
    }
}

TEST_F(MainWindowTest, ABackupFoundDuringATickIsReadOnceAndShownOnThePageAtOnce)
{
    // The device starts with no backup, so the page hides its switch.
    adapter.ReplyBackupEnable("N");
    UiDriver ui = Open("Normal", "English");
    ASSERT_TRUE(ui.Click("m_datamag"));
    EXPECT_FALSE(ui.IsVisible("CKB_Backup"));
    adapter.ReplyBackupEnable("Y");
    adapter.ClearRequests();
    Tick(VoDiviravEZUduru::kStatusTimer);
    const std::vector<std::string> ids = adapter.RequestIds();
    // The backup is read exactly once in the tick, after the enable flag reported Y.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "CLIENT_REQ_BACKUP"), 1);
    EXPECT_EQ(ids.back(), "CLIENT_REQ_BACKUP") << "read after the device was found to have a backup";
    EXPECT_TRUE(ui.IsVisible("CKB_Backup"));
    EXPECT_TRUE(ui.IsSelected("CKB_Backup"));
    EXPECT_FALSE(ui.IsVisible("HLayout_Backup")) << "the overview shows the row from the next tick";
}

TEST_F(MainWindowTest, DesktopRemoteAndDriveSwitchesShowTheTrueStateAndAClickChangesNothing)
{
    SetCloud("ALL", true);
    // Drive off with an idle sync, while the cloud is in use.
    SetDrive(false, "idle");
    UiDriver ui = Open("Normal", "English");
    Tick(VoDiviravEZUduru::kStatusTimer);
    ASSERT_TRUE(ui.Click("m_remote"));
    EXPECT_TRUE(ui.IsSelected("CKB_KdCloud")) << "the cloud is in use";
    const bool remoteBefore = ui.IsSelected("CKB_Remote");
    adapter.ClearRequests();
    // The click sends nothing, and both switches keep the states the adapter reported.
    ui.Click("CKB_Remote");
    EXPECT_TRUE(ui.IsSelected("CKB_KdCloud"));
    EXPECT_EQ(ui.IsSelected("CKB_Remote"), remoteBefore);
    EXPECT_TRUE(adapter.RequestIds().empty());

    // After a tick reads the mtc mode, the cloud switch is cleared.
    SetCloud("mtc", true);
    Tick(VoDiviravEZUduru::kStatusTimer);
    EXPECT_FALSE(ui.IsSelected("CKB_KdCloud"));
}

TEST_F(MainWindowTest, TheRemotePageStopsSayingOnlineWhenTheAdapterStops)
{
    SetCloud("ALL", true);
    UiDriver ui = Open("Normal", "English");
    Tick(VoDiviravEZUduru::kStatusTimer);
    EXPECT_EQ(ui.Text("Lab_nstatus"), "Online");
    // The next tick reads a stopped adapter, and the page's Online changes to Abnormal.
    adapter.SetAdapterRunning(false);
    Tick(VoDiviravEZUduru::kStatusTimer);
    EXPECT_EQ(ui.Text("Lab_nstatus"), "Abnormal");
}

TEST_F(MainWindowTest, ASilentAdapterReadsAbnormalWithItsLastAnswerUntilItAnswersAgain)
{
    struct Case {
        const char* language;
        const char* lastAnswer;
        std::string state;
    };
    // With no time of a last answer, the text leaves out the "since" part.
    const Case cases[] = {
        {"English", "10:42:05", "Abnormal (no answer since 10:42:05)"},
        {"English", "", "Abnormal (no answer)"},
        {"Chinese", "10:42:05", Gbk("异常 (自 10:42:05 起无应答)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language + std::string(" ") + c.lastAnswer);
        UiDriver ui = Open("Normal", c.language);
        AddTrayIcon();
        GatewayStatus silent;
        silent.adapterRunning = true;
        silent.adapterSilent = true;
        silent.lastAnswer = c.lastAnswer;
        const int shown = window->StatusReadsShown();
        // Posts a status read directly, as the worker would; ownership of the GatewayStatus passes
        // with the message.
        PostMessage(window->GetHWND(), VoDiviravEZUduru::kStatusReadMessage, 0,
            std::make_unique<GatewayStatus>(silent));
        WaitForStatus(shown);
        EXPECT_EQ(ui.Text("Lab_AStatus"), c.state);
        EXPECT_EQ(window->Status()->Colours(StatusBoard::Adapter), &StatusColour::Red);
        // As with a stopped adapter, the other rows are hidden.
        EXPECT_FALSE(ui.IsVisible("Lab_NStatus"));
        // The first newline is the last character, so the tooltip holds the adapter row alone.
        EXPECT_EQ(window->Tray()->ToolTip().find('\n'), window->Tray()->ToolTip().size() - 1)
            << "one line: " << window->Tray()->ToolTip();
        EXPECT_NE(window->Tray()->ToolTip().find(c.state), std::string::npos);

        // The next answered tick ends the silent state.
        Tick(VoDiviravEZUduru::kStatusTimer);
        EXPECT_EQ(ui.Text("Lab_AStatus"), c.language == std::string("English") ? "Connected" : Gbk("已连接"));
        window.reset();
    }
}

TEST_F(MainWindowTest, TheOverviewNamesItsRowsAsTheTooltipDoes)
{
    // Every model in both languages must name each overview row in the tooltip with the same
    // caption and state.
    for (const char* model : {"Normal", "PX10", "PX20"}) {
        for (const char* language : {"English", "Chinese"}) {
            SCOPED_TRACE(std::string(model) + " " + language);
            UiDriver ui = Open(model, language);
            AddTrayIcon();
            const std::string tip = window->Tray()->ToolTip();
            for (const char* letter : {"A", "N", "S", "D", "M", "O"}) {
                const std::string caption = ui.Text(std::string("Lab_") + letter + "Name");
                const std::string state = ui.Text(std::string("Lab_") + letter + "Status");
                EXPECT_NE(tip.find(caption + ":" + state + "\n"), std::string::npos)
                    << letter << " in " << tip;
            }
            // The backup row's caption is checked against its text directly rather than against
            // the tooltip.
            EXPECT_EQ(ui.Text("Lab_BName"),
                language == std::string("English") ? "Local Data Backup" : Gbk("本地数据备份"));
            window.reset();
        }
    }
}

TEST_F(MainWindowTest, PanelF1AndF3OpenDeviceInformationAndRemote)
{
    // Status 1 in the remote reply is shown as Online in the remote dialog.
    Answer("ADAPTERUI_REQ_FASTCODE",
        {{"ID", "ADAPTER_REP_FASTCODE"}, {"status", 1}, {"key", "1234"}, {"fastcode", "k12"}});
    UiDriver ui = Open("PX20", "English");
    ShowWindow(window->GetHWND(), SW_SHOW);
    std::string deviceId;
    WhenOpen([&] { return window->DeviceDialog() ? window->DeviceDialog()->GetHWND() : nullptr; },
        [&](HWND dialog) {
            deviceId = UiDriver(dialog).Text("Text_ID");
            UiDriver(dialog).KeyPress(VK_F7);
        });
    ui.KeyPress(VK_F1);
    // The device dialog shows the uuid that the device-info answer gave.
    EXPECT_EQ(deviceId, "dev-7");
    EXPECT_EQ(window->DeviceDialog(), nullptr);

    std::string service;
    WhenOpen([&] { return window->RemoteDialog() ? window->RemoteDialog()->GetHWND() : nullptr; },
        [&](HWND dialog) {
            RECT rc {};
            GetWindowRect(dialog, &rc);
            // On PX20 the remote dialog takes the panel's full 1024 width.
            EXPECT_EQ(rc.right - rc.left, 1024);
            service = UiDriver(dialog).Text("Text_RStatus");
            UiDriver(dialog).KeyPress(VK_F7);
        });
    ui.KeyPress(VK_F3);
    EXPECT_EQ(service, "Online");
    EXPECT_EQ(window->RemoteDialog(), nullptr);
}

TEST_F(MainWindowTest, TheDevicePageEditsTheRecordAndShowsItAfterwards)
{
    QTemporaryDir drives;
    // Drives C and D are mapped under a temporary directory, and only D's folder is created.
    SetDriveRoot('C', drives.filePath("c").toStdString());
    SetDriveRoot('D', drives.filePath("d").toStdString());
    QDir(drives.path()).mkpath("d");
    UiDriver ui = Open("Normal", "English");
    std::string title;
    WhenOpen([&] { return window->EditDeviceDialog() ? window->EditDeviceDialog()->GetHWND() : nullptr; },
        [&](HWND dialog) {
            title = GetWindowText(dialog);
            UiDriver edit(dialog);
            edit.Click("Edit_Mode");
            edit.Type("M200");
            edit.Click("Btn_Save");
        });
    ASSERT_TRUE(ui.Click("Btn_edit"));
    EXPECT_EQ(title, "Edit Device Info");
    EXPECT_EQ(ui.Text("Text_Model"), "M200");
    // The latest message box reports that the save succeeded.
    EXPECT_EQ(desktop->MessageBoxes().back().text, "Successfully saved!");
    SetDriveRoot('C', "");
    SetDriveRoot('D', "");
}

TEST_F(MainWindowTest, TheRemotePageRefreshesWhenShownAndItsCloudSwitchActs)
{
    PageSwitchGate::Shared().Reset();
    Answer("ADAPTERUI_REQ_FASTCODE",
        {{"ID", "ADAPTER_REP_FASTCODE"}, {"status", 2}, {"key", "1234"}, {"fastcode", "k12"}});
    UiDriver ui = Open("Normal", "English");
    adapter.ClearRequests();
    // Showing the page reads the remote state again.
    ASSERT_TRUE(ui.Click("m_remote"));
    const std::vector<std::string> ids = adapter.RequestIds();
    EXPECT_NE(std::find(ids.begin(), ids.end(), "ADAPTERUI_REQ_FASTCODE"), ids.end());
    EXPECT_EQ(ui.Text("Lab_rstatus"), "Logging in...");
    EXPECT_TRUE(ui.IsSelected("CKB_KdCloud"));

    // The switch asks the adapter, and the status overview reads the new
    // state at once rather than at its next tick.
    Answer("CLIENT_REQ_CONFIG", {{"ID", "ADAPTER_REP_CONFIG"}, {"Items", {{{"Value", "open_outernet"}}}}});
    const int shown = window->StatusReadsShown();
    ASSERT_TRUE(ui.Click("CKB_KdCloud"));
    // The switch sends exactly one configuration request, and a status read follows without
    // waiting for the timer.
    int configs = 0;
    for (const std::string& id : adapter.RequestIds()) {
        configs += id == "CLIENT_REQ_CONFIG" ? 1 : 0;
    }
    EXPECT_EQ(configs, 1);
    WaitForStatus(shown);
}
