/*
 * Drives the remote dialog (KdCloudRemoteFrame) and the support dialog (KdCloudOrayFrame) against
 * DialogFixture's scripted adapter, where Answer sets the reply to a request and Sent returns the
 * requests made. Pushed plug-in messages go through the KdZmqReceive receiver both dialogs listen
 * on, and the text it sends back is checked. The fixture clock is moved forward by hand to test
 * the two-second gates on the cloud switch and the password refresh. WhenOpen runs a callback once
 * a nested dialog's window exists, and the callbacks close it with F7 so the key press that opened
 * it can return.
 */
#include "link/KdZmqReceive.h"
#include "platform/TextEncoding.h"
#include "support/WhenOpen.h"
#include "toolkit/WinApi.h"
#include "ui/remote/CloudState.h"
#include "ui/remote/KdCloudOrayFrame.h"
#include "ui/remote/KdCloudRemoteFrame.h"
#include "ui/settings/ClickGuard.h"
#include "ui/settings/DialogFixture.h"

#include <functional>

using namespace DuiLib;
using nlohmann::json;

namespace {

// The remote dialogs against a scripted adapter, with the plug-in's pushed
// messages handed in as the receiver does.
class RemoteDialogTest : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // Both gates are reached through the class rather than a frame, so they are reset here;
        // otherwise a press timed in an earlier test could refuse the first press of this one.
        KdCloudRemoteFrame::SwitchGate().Reset();
        KdCloudOrayFrame::PasswordGate().Reset();
        // Defaults: cloud ALL and connected, support key 4321, and a code whose leading "k" the
        // dialogs drop, so it is shown as 123456789.
        SetCloud("ALL", true);
        SetCodes(1, "4321", "k123456789");
        Answer("ADAPTERUI_REQ_UPDATEFASTCODE", "ADAPTERUI_REP_UPDATEFASTCODE", {{"result", 0}});
        Answer("ADAPTERUI_REQ_STOPREMOTESUPPORT", "ADAPTER_REP_STOPREMOTESUPPORT", {{"result", 0}});
    }

    void SetCloud(const std::string& mode, bool connected)
    {
        // The mode arrives as the Value of the first Items entry, next to the Connect flag.
        Answer("CLIENT_REQ_INITMODE", "ADAPTER_REP_INITMODE",
            {{"Items", {{{"Value", mode}}}}, {"Connect", connected}});
    }
    void SetCodes(int status, const std::string& key, const std::string& fastcode)
    {
        Answer("ADAPTERUI_REQ_FASTCODE", "ADAPTER_REP_FASTCODE",
            {{"status", status}, {"key", key}, {"fastcode", fastcode}});
    }
    // Hands a pushed message to the listeners; returns the answer sent back.
    std::string Push(const json& message)
    {
        // Runs the listeners on the message text, then processes events so any UI updates they
        // posted are applied before the test reads the controls.
        const std::string reply = receiver.Answer(message.dump());
        UiDriver::ProcessEvents();
        return reply;
    }
    // Every field is taken as json so that tests can push values of the wrong type.
    static json PluginNotice(const char* command, json fastcode, json password, json status)
    {
        return {{"ID", "SUNSERVICE_PUB_MSG"}, {"cmd", command}, {"fastcode", std::move(fastcode)},
            {"password", std::move(password)}, {"status", std::move(status)}};
    }
    // Only moves the fake tick count forward; no timer fires because of it.
    void Later(uint32_t ms) { clock->SetTickCount(clock->TickCount() + ms); }

    KdZmqReceive receiver {"tcp://127.0.0.1:*"};
};

// The reply to plugin_started and plugin_stoped notices; other messages get an empty reply.
const std::string kAck = R"({"ID":"SUNSERVICE_PUB_MSG","result":"success"})";

} // namespace

TEST_F(RemoteDialogTest, TheRemoteDialogShowsTheCloudAndTheServiceAndFollowsBoth)
{
    KdCloudRemoteFrame frame(receiver);
    Open(frame);
    UiDriver ui(frame.GetHWND());
    EXPECT_EQ(ui.Text("Text_RStatus"), "Online");
    EXPECT_EQ(ui.Text("Text_KdCloud"), "Enabled");
    EXPECT_EQ(ui.Text("Text_NStatus"), "Online");
    EXPECT_EQ(ui.Text("Btn_kdcloud"), "Disable KdCloud");
    EXPECT_EQ(TextColour(ui, "Text_Ntip"), CloudState::kHintColour);

    // The five-second read runs aside and is shown when it arrives.
    SetCloud("all", false);
    // Records the count first, so the wait below is for a read started by this timer and not an
    // earlier one.
    const int shown = frame.CloudReadsShown();
    // Sends the cloud timer's tick directly instead of waiting five seconds; the read finishes off
    // the UI thread, hence the wait of up to ten seconds.
    SendMessage(frame.GetHWND(), WM_TIMER, KdCloudRemoteFrame::kCloudTimer, 0);
    ASSERT_TRUE(UiDriver::ProcessEventsUntil(
        [&] { return frame.CloudReadsShown() > shown; }, std::chrono::seconds(10)));
    // A mode of all while not connected gives the disconnected state with the warning text and
    // colour, as in the CloudState cases.
    EXPECT_EQ(ui.Text("Text_NStatus"), "DisConnected");
    EXPECT_EQ(ui.Text("Text_Ntip"), "Please check if the network is connected .");
    EXPECT_EQ(TextColour(ui, "Text_Ntip"), CloudState::kWarningColour);

    // The plug-in's state: 0 to 3 are shown, anything else is not.
    EXPECT_EQ(Push({{"ID", "SUNSERVICE_PUB_MSG"}, {"cmd", "plugin_session"}, {"status", 3}}), "");
    EXPECT_EQ(ui.Text("Text_RStatus"), "Reconnecting...");
    // Out of range (5), a string ("2") and null each leave the previous status text.
    for (const json& status : {json(5), json("2"), json(nullptr)}) {
        Push({{"ID", "SUNSERVICE_PUB_MSG"}, {"cmd", "plugin_session"}, {"status", status}});
        EXPECT_EQ(ui.Text("Text_RStatus"), "Reconnecting...") << status.dump();
    }
    EXPECT_EQ(Push(PluginNotice("plugin_stoped", "", "", 0)), kAck);
    EXPECT_EQ(ui.Text("Text_RStatus"), "Offline");
}

TEST_F(RemoteDialogTest, AStoppedAdapterShowsAbnormalAndTheDialogStaysUsable)
{
    // With the adapter down and Chinese chosen, the controls hold ANSI text, so it is converted to
    // UTF-8 before comparing.
    adapter.SetAdapterRunning(false);
    UseModelAndLanguage("PX20", "Chinese");
    KdCloudRemoteFrame frame(receiver);
    Open(frame);
    UiDriver ui(frame.GetHWND());
    EXPECT_EQ(AnsiToUtf8(ui.Text("Text_KdCloud")), "异常");
    EXPECT_EQ(AnsiToUtf8(ui.Text("Text_NStatus")), "异常");
    // F1 presses the cloud switch, which cannot change anything while the adapter is stopped.
    ui.KeyPress(VK_F1);
    EXPECT_EQ(AnsiToUtf8(ui.Text("Text_Ntip")), "警告：修改外网状态失败。");
    EXPECT_EQ(TextColour(ui, "Text_Ntip"), CloudState::kWarningColour);
    // The binding entries still open their dialogs, which say what failed
    // in their own place and close again.
    const BindEntries* binding = frame.Binding();
    ASSERT_NE(binding, nullptr);
    bool qrOpened = false;
    // WhenOpen is set up before the key press so that the callback closes the dialog while the
    // press that opened it is still running. With no administrator answer, F2 opens the bind frame
    // rather than the administrator check.
    WhenOpen([&] { return binding->BindFrame() != nullptr ? binding->BindFrame()->GetHWND() : nullptr; },
        [&](HWND dialog) {
            qrOpened = true;
            UiDriver(dialog).KeyPress(VK_F7);
        });
    ui.KeyPress(VK_F2);
    bool manageOpened = false;
    WhenOpen([&] { return binding->BindManage() != nullptr ? binding->BindManage()->GetHWND() : nullptr; },
        [&](HWND dialog) {
            manageOpened = true;
            UiDriver(dialog).KeyPress(VK_F7);
        });
    ui.KeyPress(VK_F3);
    EXPECT_TRUE(qrOpened);
    EXPECT_TRUE(manageOpened);
    // After both nested dialogs closed, the main dialog still exists.
    EXPECT_TRUE(IsWindow(frame.GetHWND()));
}

TEST_F(RemoteDialogTest, TheCloudSwitchActsOnceInTwoSeconds)
{
    KdCloudRemoteFrame frame(receiver);
    Open(frame);
    UiDriver ui(frame.GetHWND());
    // The reply the adapter gives to the switch's config request.
    Answer("CLIENT_REQ_CONFIG", "ADAPTER_REP_CONFIG", {{"Items", {{{"Value", "open_outernet"}}}}});
    ui.KeyPress(VK_F1);
    // One press sends exactly one config request, and the rows, button and hint all switch to the
    // disabled state.
    EXPECT_EQ(Sent("CLIENT_REQ_CONFIG").size(), 1u);
    EXPECT_EQ(ui.Text("Text_KdCloud"), "Disabled");
    EXPECT_EQ(ui.Text("Text_NStatus"), "Offline");
    EXPECT_EQ(ui.Text("Btn_kdcloud"), "Enable KdCloud");
    EXPECT_EQ(ui.Text("Text_Ntip").rfind("You have Disabled data transmission", 0), 0u);

    // From here on, mode reads report MTC, which matches the disabled state, and the next config
    // reply is close_outernet.
    SetCloud("MTC", false);
    Answer("CLIENT_REQ_CONFIG", "ADAPTER_REP_CONFIG", {{"Items", {{{"Value", "close_outernet"}}}}});
    // One second after the first press is still inside the two-second gate.
    Later(1000);
    ASSERT_TRUE(ui.Click("Btn_kdcloud"));
    EXPECT_EQ(Sent("CLIENT_REQ_CONFIG").size(), 1u) << "a press a second later is refused";
    // 3.5 seconds after the first press, so the gate lets this press through.
    Later(2500);
    ASSERT_TRUE(ui.Click("Btn_kdcloud"));
    EXPECT_EQ(Sent("CLIENT_REQ_CONFIG").size(), 2u);
    EXPECT_EQ(ui.Text("Text_KdCloud"), "Enabled");
    EXPECT_EQ(ui.Text("Btn_kdcloud"), "Disable KdCloud");
}

TEST_F(RemoteDialogTest, F4OpensRemoteSupportOverTheDialogOnce)
{
    KdCloudRemoteFrame frame(receiver);
    Open(frame);
    UiDriver ui(frame.GetHWND());
    HWND first = nullptr;
    HWND duringRun = nullptr;
    RECT placed {};
    // While the support dialog is open: keep its handle and size, press F4 again, and check that
    // the frame still holds the same dialog rather than a second one.
    WhenOpen([&] { return frame.SupportDialog() ? frame.SupportDialog()->GetHWND() : nullptr; },
        [&](HWND dialog) {
            first = dialog;
            GetWindowRect(dialog, &placed);
            SendMessage(frame.GetHWND(), WM_KEYUP, VK_F4, 0);
            duringRun = frame.SupportDialog()->GetHWND();
            UiDriver support(dialog);
            EXPECT_EQ(support.Text("Text_ID"), "123456789");
            support.KeyPress(VK_F7);
        });
    ui.KeyPress(VK_F4);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(duringRun, first);
    // The support dialog is expected to be 792 pixels wide.
    EXPECT_EQ(placed.right - placed.left, 792);
    // Once the support dialog is closed, the frame no longer holds it.
    EXPECT_EQ(frame.SupportDialog(), nullptr);
}

// F2 looks the administrator up and, with one set, opens the administrator
// check; F3 opens bind management.
TEST_F(RemoteDialogTest, F2AndF3OpenTheBindingDialogs)
{
    // With an administrator on record, F2 opens the administrator check instead of the bind frame.
    Answer("CLIENT_REQ_ADMININFO", "ADAPTER_REP_ADMININFO",
        {{"result", "success"},
            {"adminuser",
                {{"username", "13900000000"}, {"names", ""}, {"phone", ""}, {"usertype", "admin"}}}});
    // An empty bind list, so bind management opens with nothing in it.
    Answer("CLIENT_REQ_BINDLIST", "ADAPTER_REP_BINDLIST",
        {{"result", "success"}, {"allnum", 0}, {"kdcloudnum", 0}, {"value", json::array()}});
    KdCloudRemoteFrame frame(receiver);
    Open(frame);
    UiDriver ui(frame.GetHWND());
    const BindEntries* binding = frame.Binding();
    ASSERT_NE(binding, nullptr);
    // Each case pairs a key with a getter for the dialog it should open; the casts give both
    // lambdas the same return type.
    const struct {
        UINT key;
        std::function<CWindowWnd*()> dialog;
    } cases[] = {
        {VK_F2, [binding] { return static_cast<CWindowWnd*>(binding->Validation()); }},
        {VK_F3, [binding] { return static_cast<CWindowWnd*>(binding->BindManage()); }},
    };
    for (const auto& c : cases) {
        bool opened = false;
        WhenOpen([&] { return c.dialog() != nullptr ? c.dialog()->GetHWND() : nullptr; },
            [&](HWND dialog) {
                opened = true;
                UiDriver(dialog).KeyPress(VK_F7);
            });
        ui.KeyPress(c.key);
        EXPECT_TRUE(opened) << c.key;
        // After the dialog closes, its owner no longer holds it.
        EXPECT_EQ(c.dialog(), nullptr);
    }
}

TEST_F(RemoteDialogTest, SupportShowsTheCodeWithoutItsMarkThePasswordAndTheState)
{
    KdCloudOrayFrame frame(receiver);
    Open(frame);
    UiDriver ui(frame.GetHWND());
    EXPECT_EQ(ui.Text("Text_ID"), "123456789");
    EXPECT_EQ(ui.Text("Text_VCode"), "4321");
    EXPECT_EQ(ui.Text("Text_Status"), "Online");
    // The problem label is empty while the support codes are read without trouble.
    EXPECT_EQ(ui.Text("Lab_OProblem"), "");

    // Pushed updates: empty or mistyped values leave what is shown.
    EXPECT_EQ(Push(PluginNotice("plugin_started", "k987654321", "0519", 2)), kAck);
    EXPECT_EQ(ui.Text("Text_ID"), "987654321");
    EXPECT_EQ(ui.Text("Text_VCode"), "0519");
    EXPECT_EQ(ui.Text("Text_Status"), "Logging in...");
    // A stop notice with empty values is acknowledged and only the state changes, to Offline.
    EXPECT_EQ(Push(PluginNotice("plugin_stoped", "", "", 0)), kAck);
    // Wrong types for code, password and status are acknowledged but change nothing, so Offline
    // from the stop remains.
    EXPECT_EQ(Push(PluginNotice("plugin_started", 42, json::array(), "1")), kAck);
    EXPECT_EQ(ui.Text("Text_ID"), "987654321");
    EXPECT_EQ(ui.Text("Text_VCode"), "0519");
    EXPECT_EQ(ui.Text("Text_Status"), "Offline");
    // Other messages are not the dialog's to answer.
    EXPECT_EQ(Push({{"ID", "SUNSERVICE_PUB_MSG"}, {"cmd", "plugin_session"}, {"status", 1}}), "");
    // A JSON array and text that is not JSON both get an empty reply.
    EXPECT_EQ(Push(json::array({1, 2})), "");
    EXPECT_EQ(receiver.Answer("not json"), "");
}

TEST_F(RemoteDialogTest, ANewPasswordIsFourRandomDigitsOnceInTwoSeconds)
{
    KdCloudOrayFrame frame(receiver);
    Open(frame);
    UiDriver ui(frame.GetHWND());
    // F1 and the refresh button both ask for a new password; this first request passes the gate.
    ui.KeyPress(VK_F1);
    Later(1000);
    ASSERT_TRUE(ui.Click("Btn_ORefresh"));
    // The click one second later is refused by the gate.
    ASSERT_EQ(Sent("ADAPTERUI_REQ_UPDATEFASTCODE").size(), 1u) << "presses a second apart send one update";
    // This click comes three seconds after the first request, so it is sent.
    Later(2000);
    ASSERT_TRUE(ui.Click("Btn_ORefresh"));
    const std::vector<json> sent = Sent("ADAPTERUI_REQ_UPDATEFASTCODE");
    ASSERT_EQ(sent.size(), 2u);
    for (const json& request : sent) {
        // Each request carries a fresh password of exactly four digits.
        const std::string password = request.value("password", "");
        EXPECT_EQ(password.size(), 4u);
        EXPECT_EQ(password.find_first_not_of("0123456789"), std::string::npos) << password;
    }
    // The dialog shows the new password only when the plug-in reports it.
    EXPECT_EQ(ui.Text("Text_VCode"), "4321");

    // Ending support sends one stop request whose Command is stop_support_plugin.
    ASSERT_TRUE(ui.Click("Btn_DisConnect"));
    ASSERT_EQ(Sent("ADAPTERUI_REQ_STOPREMOTESUPPORT").size(), 1u);
    EXPECT_EQ(Sent("ADAPTERUI_REQ_STOPREMOTESUPPORT")[0].value("Command", ""), "stop_support_plugin");
}

TEST_F(RemoteDialogTest, SupportSaysWhenTheServiceGivesNothingOrStops)
{
    struct Case {
        std::function<void()> arrange;
        const char* problem;
    };
    // Cases in order: an empty code; a status given as a string and a code given as a number,
    // which counts as no answer; and a stopped adapter. In each, no code is shown.
    const Case cases[] = {
        {[&] { SetCodes(1, "4321", ""); }, "The remote support service has not given a support code yet."},
        {[&] {
             Answer("ADAPTERUI_REQ_FASTCODE", "ADAPTER_REP_FASTCODE", {{"status", "1"}, {"fastcode", 7}});
         },
            "The remote support service did not answer. Please check that KdCloudAdapter is running."},
        {[&] { adapter.SetAdapterRunning(false); },
            "The remote support service did not answer. Please check that KdCloudAdapter is running."},
    };
    for (const Case& c : cases) {
        c.arrange();
        KdCloudOrayFrame frame(receiver);
        Open(frame);
        UiDriver ui(frame.GetHWND());
        EXPECT_EQ(ui.Text("Lab_OProblem"), c.problem);
        EXPECT_EQ(ui.Text("Text_ID"), "");
    }
    // The adapter stops while the dialog is open.
    adapter.SetAdapterRunning(true);
    SetCodes(1, "4321", "k123456789");
    KdCloudOrayFrame frame(receiver);
    Open(frame);
    UiDriver ui(frame.GetHWND());
    // Stops the adapter after the dialog has opened, so each action fails and the problem label
    // names the action that failed.
    adapter.SetAdapterRunning(false);
    ui.KeyPress(VK_F1);
    EXPECT_EQ(ui.Text("Lab_OProblem"),
        "The new password could not be set. Please check that KdCloudAdapter is running.");
    ui.KeyPress(VK_F2);
    EXPECT_EQ(ui.Text("Lab_OProblem"),
        "The support connection could not be ended. Please check that KdCloudAdapter is running.");
    // A pushed update with a code means the service is back.
    Push(PluginNotice("plugin_started", "k111222333", "9999", 1));
    EXPECT_EQ(ui.Text("Text_ID"), "111222333");
    EXPECT_EQ(ui.Text("Lab_OProblem"), "");
    ui.KeyPress(VK_F7);
    // F7 closes the support dialog and destroys its window.
    EXPECT_FALSE(IsWindow(frame.GetHWND()));
}
