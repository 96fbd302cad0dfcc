/*
 * Runs the binding dialog and the account management dialog end to end, using the adapter
 * fixture's client, a manual clock and a temporary drive. The shared adapter client and the clock
 * are process-wide, so the test installs them first and clears them at the end. The binding dialog
 * is opened and closed first, and then the management dialog is driven by keys. Child dialogs are
 * answered from WhenOpen handlers that run while the key that opened them is being handled.
 */
#include "platform/Clock.h"
#include "platform/ManualClock.h"
#include "platform/TempDrive.h"
#include "support/StandInAdapter.h"
#include "support/TestSettings.h"
#include "support/UiDriver.h"
#include "support/WhenOpen.h"
#include "toolkit/WinApi.h"
#include "ui/binding/KdCloudBindFrame.h"
#include "ui/binding/KdCloudBindManageFrame.h"
#include "ui/framework/DialogSlot.h"
#include "ui/framework/SharedAdapterClient.h"
#include "ui/settings/ClickGuard.h"

#include <functional>

using namespace DuiLib;

namespace {

// The password typed into every child dialog that asks for one.
constexpr const char* kCloudPassword = "kd123456";

// Returns null until the dialog exists, so a probe can be polled before the dialog has been
// created.
HWND WindowOf(const CWindowWnd* window)
{
    return window != nullptr ? window->GetHWND() : nullptr;
}

// Opens the child dialog `probe` finds with `key`, types the cloud password
// into its focused box (when it has one) and confirms it with F1.
void ConfirmChild(UiDriver& manage, UINT key, std::function<HWND()> probe, const std::string& account = {})
{
    // The handler is set up before the key press that opens the dialog, so it is ready when the
    // dialog appears.
    WhenOpen(std::move(probe), [account](HWND dialog) {
        UiDriver child(dialog);
        if (!account.empty()) {
            EXPECT_TRUE(child.Type(account));
            // After typing the account, Down moves the focus on to the password box.
            child.KeyPress(VK_DOWN);
        }
        EXPECT_TRUE(child.Type(kCloudPassword));
        child.KeyPress(VK_F1);
    });
    manage.KeyPress(key);
}

} // namespace

TEST_F(StandInAdapter, BindingWindowsPlayThroughTheStandIn)
{
    ProgramSkins skins;
    ASSERT_TRUE(skins.Found());
    TempDrive drive;
    auto clock = std::make_shared<ManualClock>();
    SetClock(clock);
    UseModelAndLanguage("PX10", "English");
    SetSharedAdapterClient(client.get());
    // The refresh gate is static, so it is reset here; otherwise a press from an earlier test
    // could block this F1.
    KdCloudBindFrame::RefreshGate().Reset();

    {
        KdCloudBindFrame frame;
        ASSERT_NE(frame.Create(nullptr, "BindFrame", kDialogStyle, 0, 0, 0, 800, 523), nullptr);
        UiDriver ui(frame.GetHWND());
        const std::string first = ui.Text("Text_VCode");
        EXPECT_EQ(first.size(), 6u);
        ui.KeyPress(VK_F1);
        // F1 asks the adapter again, and the adapter answers every read with a fresh six-character
        // code.
        EXPECT_NE(ui.Text("Text_VCode"), first) << "every read issues a new code";
        EXPECT_FALSE(ui.Text("Text_DNO").empty());
    }

    KdCloudBindManageFrame manage;
    ASSERT_NE(manage.Create(nullptr, "KdCloudBindManageFrame", kDialogStyle, 0, 0, 0, 800, 523), nullptr);
    UiDriver ui(manage.GetHWND());
    // The list reply spans three pages of 8, so F2 twice reaches the last page, which holds three
    // accounts.
    EXPECT_EQ(manage.Model().PageCount(), 3);
    EXPECT_EQ(ui.Text("Btn_SetBindManager"), "Logout Admin");
    ui.KeyPress(VK_F2);
    ui.KeyPress(VK_F2);
    EXPECT_EQ(manage.Model().Accounts().size(), 3u);
    const std::string released = ui.Text("BindAcount_0");

    // Releasing an account of the last page shrinks the list.
    ConfirmChild(ui, VK_F4, [&] { return WindowOf(manage.ReleaseDialog()); });
    EXPECT_EQ(manage.Model().Accounts().size(), 2u);
    EXPECT_NE(ui.Text("BindAcount_0"), released);

    // The administrator is removed, then another account is made one.
    const std::string admin = manage.Model().Admin().username;
    // While an administrator exists, F3 opens the dialog that logs that administrator out, and the
    // button then offers a login.
    ConfirmChild(ui, VK_F3, [&] { return WindowOf(manage.SetAdminDialog()); });
    EXPECT_EQ(ui.Text("Btn_SetBindManager"), "Login Admin");
    EXPECT_EQ(ui.Text("Label_AccountName"), "");
    // The second F3 types the removed account before the password, making it the administrator
    // again.
    ConfirmChild(
        ui, VK_F3, [&] { return WindowOf(manage.SetAdminDialog()); }, admin);
    EXPECT_EQ(ui.Text("Btn_SetBindManager"), "Logout Admin");
    EXPECT_EQ(ui.Text("Label_AccountName"), admin);
    EXPECT_EQ(ui.Text("Label_AcountTip"), "");

    // F7 closes the dialog. The shared client and the clock are then cleared so that no later test
    // sees them.
    ui.KeyPress(VK_F7);
    SetSharedAdapterClient(nullptr);
    SetClock(nullptr);
}
