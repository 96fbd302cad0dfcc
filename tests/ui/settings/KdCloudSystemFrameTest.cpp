/*
 * Drives the system settings menu window and the dialogs it opens, on top of a dialog fixture
 * whose SetUp scripts the adapter's interval, address and analysis answers. The first test presses
 * F1 to F5 in turn. WhenOpen inspects each entry's dialog while it is up, checks where it was
 * placed, and closes it with F7. The second test checks that pressing F5 again while the lock
 * dialog is open does not open a second one. The third checks the per-model geometry that the
 * static EntryGeometry returns, without any window.
 */
#include "ui/settings/KdCloudSystemFrame.h"

#include "DialogFixture.h"
#include "support/WhenOpen.h"
#include "toolkit/WinApi.h"

#include <QTimer>
#include <functional>

using namespace DuiLib;

namespace {

class SystemMenuTest : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // Each Answer pairs a request name with the reply name and payload that the adapter
        // returns for it.
        Answer("CLIENT_REQ_GETINTERVAL", "ADAPTER_REP_GETINTERVAL", {{"Content", 500}});
        Answer("CLIENT_REQ_GETIP", "ADAPTER_REP_GETIP", {{"Content", "10.0.0.7"}});
        Answer("CLIENT_REQ_GETDATAANALYZEONOFF", "ADAPTER_REP_GETDATAANALYZEONOFF", {{"result", true}});
    }
};

// The dialog window an entry opened, or null.
using OpenDialog = std::function<HWND(const KdCloudSystemFrame&)>;

// Maps a dialog pointer to its window, or null when the entry has no dialog. This lets each case
// check that the dialog is gone after its run.
template<typename Dialog> HWND WindowOf(Dialog* dialog)
{
    return dialog != nullptr ? dialog->GetHWND() : nullptr;
}

} // namespace

TEST_F(SystemMenuTest, EachKeyOpensItsDialogOverTheMenu)
{
    struct Case {
        UINT key;
        const char* button;
        OpenDialog dialog;
        const char* className;
    };
    // For each key F1 to F5: the button whose background must show that key pressed, the accessor
    // for the dialog it opens, and a class name used only to label failures.
    const Case cases[] = {
        {VK_F1, "Btn_sys_lang", [](const auto& m) { return WindowOf(m.LanguageDialog()); },
            "KdCloudSysLangFrame"},
        {VK_F2, "Btn_sys_ip", [](const auto& m) { return WindowOf(m.AddressDialog()); },
            "KdCloudSysFabrioFrame"},
        {VK_F3, "Btn_sys_data", [](const auto& m) { return WindowOf(m.PeriodDialog()); },
            "KdCloudSysDataSamleFrame"},
        {VK_F4, "Btn_sys_analyse", [](const auto& m) { return WindowOf(m.AnalysisDialog()); },
            "KdCloudSetAnalyseFrame"},
        {VK_F5, "Btn_sys_version", [](const auto& m) { return WindowOf(m.LockDialog()); },
            "KdCloudSetLockFrame"},
    };
    KdCloudSystemFrame menu;
    // The menu is placed at (30, 40). Each dialog is expected at that same origin, 792 by 523,
    // which matches the PX10 row of DialogSizesByModel.
    ASSERT_NE(menu.Create(nullptr, "SystemSetFrame", kDialogStyle, 0, 30, 40, 800, 523), nullptr);
    UiDriver::ProcessEvents();
    UiDriver ui(menu.GetHWND());
    for (const Case& c : cases) {
        RECT placed {};
        bool opened = false;
        // The second lambda runs once the accessor yields a window. It records the placement while
        // the dialog is still open, then presses F7 on it so that control comes back to the test.
        WhenOpen([&] { return c.dialog(menu); },
            [&](HWND dialog) {
                opened = true;
                GetWindowRect(dialog, &placed);
                UiDriver(dialog).KeyPress(VK_F7);
            });
        // The image is checked between KeyDown and KeyUp. The slot is key - VK_F1 + 1, so VK_F3
        // gives slot 3, drawn pressed. The opened flag is only checked after KeyUp.
        ui.KeyDown(c.key);
        EXPECT_EQ(ui.Find(c.button)->GetBkImage(),
            SoftKeyPad("PX10").KeyImage(static_cast<int>(c.key - VK_F1) + 1, true));
        ui.KeyUp(c.key);
        EXPECT_TRUE(opened) << c.className;
        EXPECT_EQ(placed.left, 30) << c.className;
        EXPECT_EQ(placed.top, 40) << c.className;
        EXPECT_EQ(placed.right - placed.left, 792) << c.className;
        EXPECT_EQ(placed.bottom - placed.top, 523) << c.className;
        // After its run each dialog must be gone, while the menu window stays alive.
        EXPECT_EQ(c.dialog(menu), nullptr) << "destroyed after its run";
        EXPECT_TRUE(IsWindow(menu.GetHWND()));
    }
    // F7 on the menu itself destroys its window.
    ui.KeyPress(VK_F7);
    EXPECT_FALSE(IsWindow(menu.GetHWND()));
}

TEST_F(SystemMenuTest, ClicksOpenAndAClickWhileOpenIsIgnored)
{
    KdCloudSystemFrame menu;
    ASSERT_NE(menu.Create(nullptr, "SystemSetFrame", kDialogStyle, 0, 0, 0, 800, 523), nullptr);
    UiDriver::ProcessEvents();
    UiDriver ui(menu.GetHWND());
    HWND first = nullptr;
    HWND stillFirst = nullptr;
    // A zero-delay timer runs while the click below is still inside the lock dialog's run, so the
    // lambda sees that dialog open.
    QTimer::singleShot(0, [&] {
        first = WindowOf(menu.LockDialog());
        // A second press while the dialog runs must not open another.
        SendMessage(menu.GetHWND(), WM_KEYUP, VK_F5);
        stillFirst = WindowOf(menu.LockDialog());
        UiDriver(first).KeyPress(VK_F7);
    });
    // Click returns only after the lambda closes the first dialog. Matching handles show that the
    // F5 release sent meanwhile opened nothing new.
    ASSERT_TRUE(ui.Click("Btn_sys_version"));
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(stillFirst, first);
}

TEST(SystemMenuGeometryTest, DialogSizesByModel)
{
    struct Case {
        const char* model;
        int width;
        int height;
    };
    // dx and dy are zero for every model. PX10 and PX20 have their own sizes, and any other model
    // name gets 794 by 528.
    for (const Case& c : {Case {"PX10", 792, 523}, Case {"PX20", 1024, 673}, Case {"Other", 794, 528}}) {
        const DialogGeometry geometry = KdCloudSystemFrame::EntryGeometry(c.model);
        EXPECT_EQ(geometry.dx, 0);
        EXPECT_EQ(geometry.dy, 0);
        EXPECT_EQ(geometry.width, c.width) << c.model;
        EXPECT_EQ(geometry.height, c.height) << c.model;
    }
}
