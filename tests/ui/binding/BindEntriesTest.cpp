/*
 * Checks the entry points of BindEntries against BindFixture's scripted adapter. OpenBind and
 * OpenBindManage each open a dialog over the opener window, and each test inspects that dialog
 * while it is up, then closes it with F7. The tests check which dialog opens, what it shows, that
 * a second open is refused meanwhile, and the size it is placed at.
 */
#include "ui/binding/BindEntries.h"

#include "BindFixture.h"
#include "support/WhenOpen.h"
#include "toolkit/WinApi.h"
#include "ui/binding/KdCloudSetBindManageFrame.h"
#include "ui/framework/UiSettings.h"

using namespace DuiLib;

namespace {

// A null window gives a null HWND, so WhenOpen can be polled before the dialog exists.
HWND WindowOf(const CWindowWnd* window)
{
    return window != nullptr ? window->GetHWND() : nullptr;
}

class BindEntriesTest : public BindFixture {
protected:
    void SetUp() override
    {
        BindFixture::SetUp();
        AnswerRead("A1", "1234");
        AnswerBindList(BindPage(3, 0, 3));
        // A plain dialog that sends nothing stands for the remote page.
        ASSERT_NE(opener.Create(nullptr, "opener", kDialogStyle, 0, 0, 0, 800, 600), nullptr);
    }

    // A setting form with no model, created in SetUp as an 800 by 600 parent for the dialogs under
    // test.
    KdCloudSetBindManageFrame opener {true, nullptr};
};

} // namespace

TEST_F(BindEntriesTest, BindOpensTheQrFrameOrTheCheckByTheAdministrator)
{
    struct Case {
        const char* admin;
        bool check;
    };
    // With no administrator, OpenBind opens the QR frame directly. With one, it opens the password
    // check showing that account.
    for (const Case& c : {Case {"", false}, Case {"13900000000", true}}) {
        AnswerAdmin(c.admin);
        BindEntries entries(adapter.Client(), UiSettings::Shared());
        RECT placed {};
        std::string shown;
        WhenOpen([&] { return c.check ? WindowOf(entries.Validation()) : WindowOf(entries.BindFrame()); },
            [&](HWND dialog) {
                GetWindowRect(dialog, &placed);
                UiDriver ui(dialog);
                shown = c.check ? ui.Text("Label_OldAcount") : ui.Text("Text_VCode");
                EXPECT_FALSE(entries.OpenBind(opener.GetHWND())) << "a second press opens nothing";
                ui.KeyPress(VK_F7);
            });
        // OpenBind returns 1 after its dialog is closed with F7. Both kinds of dialog come out 800
        // by 523.
        EXPECT_EQ(entries.OpenBind(opener.GetHWND()), 1u);
        EXPECT_EQ(shown, c.check ? "13900000000" : "1234");
        EXPECT_EQ(placed.right - placed.left, 800);
        EXPECT_EQ(placed.bottom - placed.top, 523);
    }
}

TEST_F(BindEntriesTest, BindManagementOpensAtItsModelsPlace)
{
    // With the model set to PX20, the bind management dialog is placed at 1024 by 665.
    UseModelAndLanguage("PX20", "English");
    BindEntries entries(adapter.Client(), UiSettings::Shared());
    RECT placed {};
    WhenOpen([&] { return WindowOf(entries.BindManage()); },
        [&](HWND dialog) {
            GetWindowRect(dialog, &placed);
            UiDriver(dialog).KeyPress(VK_F7);
        });
    EXPECT_EQ(entries.OpenBindManage(opener.GetHWND()), 1u);
    EXPECT_EQ(placed.right - placed.left, 1024);
    EXPECT_EQ(placed.bottom - placed.top, 665);
}
