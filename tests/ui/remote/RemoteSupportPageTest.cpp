/*
 * Drives RemoteSupportPage through PageFixture: each test hosts the page in a window, scripts the
 * adapter's replies with Answer, and checks labels, the cloud checkbox and the dialogs the page
 * opens. SetUp scripts a connected "ALL" cloud mode and a fast-code reply before any page exists,
 * so every test starts from an online cloud whose support dialog shows the key "4321". A test that
 * changes a reply does so before the Refresh or click that should read it. Later moves the
 * fixture's manual clock forward, so the timing rule of the switch is tested without waiting.
 */
#include "ui/remote/RemoteSupportPage.h"

#include "support/WhenOpen.h"
#include "toolkit/WinApi.h"
#include "ui/remote/CloudState.h"
#include "ui/settings/PageFixture.h"

#include <functional>

using namespace DuiLib;
using nlohmann::json;

namespace {

class RemoteSupportPageTest : public PageFixture {
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        // Mode "ALL" with Connect true is what the first test expects to show as "Online" with the
        // switch on.
        SetCloud("ALL", true);
        // Status 2 with key "4321": the support dialog test expects Text_VCode to show this key.
        Answer("ADAPTERUI_REQ_FASTCODE", "ADAPTER_REP_FASTCODE",
            {{"status", 2}, {"key", "4321"}, {"fastcode", "k123456789"}});
    }
    // Scripts the init-mode reply as one item whose Value is the mode, plus a Connect flag;
    // Refresh turns these into Lab_nstatus and the CKB_KdCloud state.
    void SetCloud(const std::string& mode, bool connected)
    {
        Answer("CLIENT_REQ_INITMODE", "ADAPTER_REP_INITMODE",
            {{"Items", {{{"Value", mode}}}}, {"Connect", connected}});
    }
    // Scripts the config reply with one item; the switch test sets "open_outernet" before its
    // first click.
    void SetConfig(const std::string& before)
    {
        Answer("CLIENT_REQ_CONFIG", "ADAPTER_REP_CONFIG", {{"Items", {{{"Value", before}}}}});
    }
    // Advances the manual clock by ms without sleeping: 1500 ms stays inside the two-second press
    // guard, and a further 2500 ms (4000 in all) is past it.
    void Later(uint32_t ms) { clock->SetTickCount(clock->TickCount() + ms); }
};

} // namespace

TEST_F(RemoteSupportPageTest, RefreshShowsTheServiceAndTheCloudWithItsSwitch)
{
    PageHost<RemoteSupportPage> host("remote", Gate());
    Open(host);
    UiDriver ui(host.GetHWND());
    // The service label reads "Logging in..." while the cloud label reads "Online" from the
    // connected ALL mode.
    host.page().Refresh();
    EXPECT_EQ(ui.Text("Lab_rstatus"), "Logging in...");
    EXPECT_EQ(ui.Text("Lab_nstatus"), "Online");
    EXPECT_TRUE(ui.IsSelected("CKB_KdCloud"));
    // MTC with Connect false: after a second Refresh the label turns "Offline" and the switch
    // clears.
    SetCloud("MTC", false);
    host.page().Refresh();
    EXPECT_EQ(ui.Text("Lab_nstatus"), "Offline");
    EXPECT_FALSE(ui.IsSelected("CKB_KdCloud"));
}

TEST_F(RemoteSupportPageTest, TheCloudSwitchFollowsTheAdapterAndTheGate)
{
    PageHost<RemoteSupportPage> host("remote", Gate());
    Open(host);
    UiDriver ui(host.GetHWND());
    host.page().Refresh();

    SetConfig("open_outernet");
    // The switch starts on; this click turns it off, shows "Offline" and sends exactly one config
    // request.
    ASSERT_TRUE(ui.Click("CKB_KdCloud"));
    EXPECT_FALSE(ui.IsSelected("CKB_KdCloud"));
    EXPECT_EQ(ui.Text("Lab_nstatus"), "Offline");
    EXPECT_EQ(Sent("CLIENT_REQ_CONFIG").size(), 1u);

    // A press within two seconds puts the box back and sends nothing.
    Later(1500);
    ASSERT_TRUE(ui.Click("CKB_KdCloud"));
    EXPECT_FALSE(ui.IsSelected("CKB_KdCloud"));
    EXPECT_EQ(Sent("CLIENT_REQ_CONFIG").size(), 1u);

    // A failed switch puts the box back and says so in a message box.
    Later(2500);
    // With the adapter not running the switch request fails: the box is put back, one warning box
    // appears and the label reads "Abnormal".
    adapter.SetAdapterRunning(false);
    ASSERT_TRUE(ui.Click("CKB_KdCloud"));
    EXPECT_FALSE(ui.IsSelected("CKB_KdCloud"));
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_EQ(LastBox().text, "Warning: Failed to modify network condition.");
    EXPECT_EQ(ui.Text("Lab_nstatus"), "Abnormal");
}

TEST_F(RemoteSupportPageTest, RemoteSupportOpensAtItsPlaceWithItsTitle)
{
    PageHost<RemoteSupportPage> host("remote", Gate());
    Open(host);
    UiDriver ui(host.GetHWND());
    std::string title;
    RECT placed {};
    // The probe returns the dialog's window once SupportDialog is set; the callback reads title,
    // rectangle and key, then presses Btn_OReturn so the click on Btn_remote can return.
    WhenOpen([&] { return host.page().SupportDialog() ? host.page().SupportDialog()->GetHWND() : nullptr; },
        [&](HWND dialog) {
            title = GetWindowText(dialog);
            GetWindowRect(dialog, &placed);
            EXPECT_EQ(UiDriver(dialog).Text("Text_VCode"), "4321");
            UiDriver(dialog).Click("Btn_OReturn");
        });
    ASSERT_TRUE(ui.Click("Btn_remote"));
    EXPECT_EQ(title, "Remote Support Info");
    // The support dialog is expected at 600 by 400, and SupportDialog is null again once it has
    // closed.
    EXPECT_EQ(placed.right - placed.left, 600);
    EXPECT_EQ(placed.bottom - placed.top, 400);
    EXPECT_EQ(host.page().SupportDialog(), nullptr);
}

// The bind button looks the administrator up and opens the binding QR frame
// when there is none; bind management opens beside it with its title.
TEST_F(RemoteSupportPageTest, TheBindButtonsOpenTheBindingDialogs)
{
    // The reply reports success but every administrator field is empty.
    Answer("CLIENT_REQ_ADMININFO", "ADAPTER_REP_ADMININFO",
        {{"result", "success"},
            {"adminuser", {{"username", ""}, {"names", ""}, {"phone", ""}, {"usertype", ""}}}});
    PageHost<RemoteSupportPage> host("remote", Gate());
    Open(host);
    UiDriver ui(host.GetHWND());
    const BindEntries& binding = host.page().Binding();
    // Each case pairs a button with an accessor for the dialog it opens and the title expected;
    // the accessors read BindEntries on every call, so they see a dialog only while it is open.
    const struct {
        const char* button;
        std::function<CWindowWnd*()> dialog;
        const char* title;
    } cases[] = {
        {"Btn_kdcloud", [&binding] { return static_cast<CWindowWnd*>(binding.BindFrame()); }, "Bind KdCloud"},
        {"Btn_bindManage", [&binding] { return static_cast<CWindowWnd*>(binding.BindManage()); },
            "Bind Management"},
    };
    for (const auto& c : cases) {
        std::string title;
        WhenOpen([&] { return c.dialog() != nullptr ? c.dialog()->GetHWND() : nullptr; },
            [&](HWND dialog) {
                title = GetWindowText(dialog);
                // Posting queues the close for the dialog's own message loop after the title has
                // been read.
                PostMessage(dialog, WM_CLOSE, 0, 0);
            });
        ASSERT_TRUE(ui.Click(c.button));
        EXPECT_EQ(title, c.title) << c.button;
        // After the click returns the accessor must be null again before the next case.
        EXPECT_EQ(c.dialog(), nullptr);
    }
}
