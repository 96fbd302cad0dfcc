/*
 * Tests the repair entry chain: the KdCloudFixRegFrame menu opening its form, QR code and records
 * dialogs, the KdOnlineFixLocalPostFrame form opening the problem dialog, and the dialog sizes
 * each model asks for. NoteAndClose registers a WhenOpen watch that records the opened window's
 * rectangle and title and closes it with F7, so each case can check placement once the key or
 * click returns. The geometry test calls the static size functions directly, and the form tests
 * script the adapter and desktop through RepairFixture to check what is sent and which warnings
 * show.
 */
#include "RepairFixture.h"
#include "support/WhenOpen.h"
#include "toolkit/WinApi.h"
#include "ui/framework/TextRow.h"
#include "ui/repair/KdCloudFixRegFrame.h"
#include "ui/repair/RepairChecks.h"

using namespace DuiLib;

namespace {

class RepairChainTest : public RepairFixture { };

// What NoteAndClose saw; opened stays false if the watched dialog never appeared.
struct Placed {
    bool opened = false;
    RECT rect {};
    std::string title;
};

// When the window `probe` finds opens, notes where and closes it with F7.
void NoteAndClose(std::function<HWND()> probe, Placed& placed)
{
    // placed is captured by reference, so it must outlive the watch; each case keeps it on the
    // stack until its key or click returns.
    WhenOpen(std::move(probe), [&placed](HWND window) {
        placed.opened = true;
        GetWindowRect(window, &placed.rect);
        placed.title = GetWindowText(window);
        UiDriver(window).KeyPress(VK_F7);
    });
}

// Gives a null window until the dialog pointer is set.
template<typename Dialog> HWND WindowOf(Dialog* dialog)
{
    return dialog != nullptr ? dialog->GetHWND() : nullptr;
}

} // namespace

TEST_F(RepairChainTest, EntryKeysAndClicksOpenTheirDialogsAtTheirSizes)
{
    struct Case {
        const char* model;
        bool byKey;
        UINT key;
        const char* button;
        std::function<HWND(const KdCloudFixRegFrame&)> dialog;
        int width;
        int height;
        int titleRow; // 0: not checked
    };
    const auto form = [](const KdCloudFixRegFrame& m) { return WindowOf(m.FormDialog()); };
    const auto code = [](const KdCloudFixRegFrame& m) { return WindowOf(m.CodeDialog()); };
    const auto records = [](const KdCloudFixRegFrame& m) { return WindowOf(m.RecordsDialog()); };
    // Key and click cases differ only in how the button is pressed, except the code dialog's
    // title: ScanQrForRepair by key, SendByQrCode by click.
    const Case cases[] = {
        {"PX10", true, VK_F1, "Btn_fix_local", form, 792, 523, 0},
        {"PX10", false, VK_F1, "Btn_fix_local", form, 792, 523, 0},
        {"PX10", true, VK_F2, "Btn_fix_code", code, 800, 523, TextRow::ScanQrForRepair},
        {"PX10", false, VK_F2, "Btn_fix_code", code, 800, 523, TextRow::SendByQrCode},
        {"PX10", true, VK_F3, "Btn_fix_record", records, 800, 500, 0},
        {"PX20", true, VK_F1, "Btn_fix_local", form, 1024, 665, 0},
        {"PX20", false, VK_F1, "Btn_fix_local", form, 1024, 665, 0},
        {"PX20", true, VK_F2, "Btn_fix_code", code, 1024, 665, TextRow::ScanQrForRepair},
        {"PX20", true, VK_F3, "Btn_fix_record", records, 1024, 665, 0},
    };
    for (const Case& c : cases) {
        UseModelAndLanguage(c.model, "English");
        KdCloudFixRegFrame menu;
        OpenAt(menu, 800, 523);
        UiDriver ui(menu.GetHWND());
        Placed placed;
        // The probe reads the menu's dialog accessor on every poll.
        NoteAndClose([&] { return c.dialog(menu); }, placed);
        if (c.byKey) {
            // While the key is down the button shows the model's pressed key image and after
            // release the normal one; key - VK_F1 + 1 numbers the keys from 1, so VK_F2 is key 2.
            ui.KeyDown(c.key);
            EXPECT_EQ(
                ui.Find(c.button)->GetBkImage(), SoftKeyPad(c.model).KeyImage(int(c.key - VK_F1) + 1, true));
            ui.KeyUp(c.key);
            EXPECT_EQ(
                ui.Find(c.button)->GetBkImage(), SoftKeyPad(c.model).KeyImage(int(c.key - VK_F1) + 1, false));
        } else {
            ASSERT_TRUE(ui.Click(c.button));
        }
        const std::string what = std::string(c.model) + " " + c.button + (c.byKey ? " key" : " click");
        ASSERT_TRUE(placed.opened) << what;
        // Every dialog is expected at 30, 40 whatever its size.
        EXPECT_EQ(placed.rect.left, 30) << what;
        EXPECT_EQ(placed.rect.top, 40) << what;
        EXPECT_EQ(placed.rect.right - placed.rect.left, c.width) << what;
        EXPECT_EQ(placed.rect.bottom - placed.rect.top, c.height) << what;
        if (c.titleRow != 0) {
            EXPECT_EQ(placed.title, UiSettings::Shared().Text(c.titleRow)) << what;
        }
        // Once closed the accessor is null again, and F7 on the menu closes the menu too.
        EXPECT_EQ(c.dialog(menu), nullptr) << what;
        ui.KeyPress(VK_F7);
        EXPECT_FALSE(IsWindow(menu.GetHWND())) << what;
    }
}

// A plain test without the fixture: only the static geometry functions are called.
TEST(RepairGeometryTest, AClickAsksForOtherSizesThanAKey)
{
    struct Case {
        const char* model;
        bool byKey;
        DialogGeometry form;
        DialogGeometry problem;
    };
    // Panel models ask different sizes by click and by key: on PX20 the form is 1024 by 673 by
    // click but 1024 by 665 by key, and the problem dialog by click is 800 by 500 on every model.
    const Case cases[] = {
        {"Normal", false, {0, 0, 800, 500}, {0, 0, 800, 500}},
        {"PX10", false, {0, 0, 800, 600}, {0, 0, 800, 500}},
        {"PX10", true, {0, 0, 792, 523}, {0, 0, 792, 523}},
        {"PX20", false, {0, 0, 1024, 673}, {0, 0, 800, 500}},
        {"PX20", true, {0, 0, 1024, 665}, {0, 0, 1024, 673}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KdCloudFixRegFrame::FormGeometry(c.model, c.byKey), c.form) << c.model << c.byKey;
        EXPECT_EQ(KdOnlineFixLocalPostFrame::ProblemGeometry(c.model, c.byKey), c.problem)
            << c.model << c.byKey;
    }
}

TEST_F(RepairChainTest, AReportSentFromTheFormShowsItsIdAndClosesTheChain)
{
    UseModelAndLanguage("Normal", "English");
    // The scripted rid "R-100" is expected in the result dialog's Text_rid.
    Answer("CLIENT_REQ_REPAIR", "ADAPTER_REP_REPAIR", {{"rid", "R-100"}});
    KdOnlineFixLocalPostFrame form;
    OpenAt(form, 800, 500);
    UiDriver ui(form.GetHWND());
    // With a complete record the missing-items and warning labels start empty.
    EXPECT_EQ(ui.Text("Text_Dev"), kDevice);
    EXPECT_EQ(ui.Text("Text_Model"), "VMC-850");
    EXPECT_EQ(ui.Text("Lab_itmes"), "");
    EXPECT_EQ(ui.Text("Lab_warn"), "");

    std::string prefilled;
    std::string shownId;
    RECT problemRect {};
    // The watches nest: the problem dialog's callback registers the result watch before pressing
    // Btn_next, so both dialogs are caught within the one Btn_next click on the form.
    WhenOpen([&] { return WindowOf(form.ProblemDialog()); },
        [&](HWND problemWindow) {
            GetWindowRect(problemWindow, &problemRect);
            UiDriver problem(problemWindow);
            prefilled = problem.Text("Text_Problem");
            KdCloudLocalPostProblemFrame* frame = form.ProblemDialog();
            // The inner probe asks this problem frame for its result dialog on each poll.
            WhenOpen([frame] { return WindowOf(frame->ResultDialog()); },
                [&](HWND result) {
                    shownId = UiDriver(result).Text("Text_rid");
                    UiDriver(result).Click("Btn_Back");
                });
            problem.Click("Btn_next");
        });
    ASSERT_TRUE(ui.Click("Btn_next"));
    // The prefilled text lists the alarms, each followed by a semicolon.
    EXPECT_EQ(prefilled, "SV0401 V-READY OFF;EX1021 X+ limit;") << "the last alarm taken stands first";
    EXPECT_EQ(problemRect.right - problemRect.left, 800);
    EXPECT_EQ(problemRect.bottom - problemRect.top, 500) << "the desktop skin's size";
    EXPECT_EQ(shownId, "R-100");
    EXPECT_FALSE(IsWindow(form.GetHWND())) << "a successful send closes the form too";
    // keepRepairForm is still true after the successful send closed both windows.
    EXPECT_TRUE(UiSettings::Shared().keepRepairForm);
    const auto sent = Sent("CLIENT_REQ_REPAIR");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["uuid"], kDevice);
    EXPECT_EQ(sent[0]["kdclient"], "kddevice");
    EXPECT_EQ(sent[0]["content"], prefilled);
    // The request is expected with kdclient "kddevice", the prefilled content, an empty class1 and
    // an empty attachments array.
    EXPECT_EQ(sent[0]["class1"], "") << "the desktop sends category names, none chosen";
    EXPECT_EQ(sent[0]["attachments"], nlohmann::json::array());
}

TEST_F(RepairChainTest, FrontReturnsToTheFormAndCancelClosesBoth)
{
    UseModelAndLanguage("PX10", "English");
    KdOnlineFixLocalPostFrame form;
    OpenAt(form, 792, 523);
    UiDriver ui(form.GetHWND());
    RECT rect {};
    WhenOpen([&] { return WindowOf(form.ProblemDialog()); },
        [&](HWND problem) {
            GetWindowRect(problem, &rect);
            // F2 in the problem dialog closes it and leaves the form open.
            UiDriver(problem).KeyPress(VK_F2);
        });
    ui.KeyPress(VK_F1);
    EXPECT_EQ(rect.right - rect.left, 792) << "F1 opens the problem at the model's size";
    EXPECT_EQ(rect.bottom - rect.top, 523);
    ASSERT_TRUE(IsWindow(form.GetHWND())) << "F2 goes back to the form";

    WhenOpen([&] { return WindowOf(form.ProblemDialog()); },
        [](HWND problem) { UiDriver(problem).KeyPress(VK_F7); });
    ui.KeyPress(VK_F1);
    EXPECT_FALSE(IsWindow(form.GetHWND()));
    EXPECT_TRUE(UiSettings::Shared().keepRepairForm);
    EXPECT_TRUE(Sent("CLIENT_REQ_REPAIR").empty());
}

TEST_F(RepairChainTest, FormWithoutDeviceIdWarnsAndRefusesNext)
{
    UseModelAndLanguage("Normal", "English");
    DeviceInfo record = Complete();
    // Clearing model and service number and stopping the adapter leave no device id, so the form
    // warns and the missing-items label names Model and Repair receiver's phone.
    record.model.clear();
    record.serviceNum.clear();
    ASSERT_TRUE(DeviceInfo::Save(record));
    adapter.SetAdapterRunning(false);
    KdOnlineFixLocalPostFrame form;
    OpenAt(form, 800, 500);
    UiDriver ui(form.GetHWND());
    EXPECT_EQ(ui.Text("Text_Dev"), "");
    EXPECT_EQ(ui.Text("Lab_warn"), RepairChecks::DeviceIdWarning(true));
    EXPECT_EQ(ui.Text("Lab_itmes"), "Model, Repair receiver's phone");

    // Next without a device id shows the same warning in one English box captioned "Error".
    ASSERT_TRUE(ui.Click("Btn_next"));
    ASSERT_EQ(desktop->MessageBoxes().size(), 1u);
    EXPECT_EQ(desktop->MessageBoxes()[0].text, RepairChecks::DeviceIdWarning(true));
    EXPECT_EQ(desktop->MessageBoxes()[0].caption, "Error");
    EXPECT_EQ(desktop->MessageBoxes()[0].languageId, IDesktop::kLanguageEnglish);

    adapter.SetAdapterRunning(true);
    // Refresh with the adapter running fetches the id and clears the warning, but Next still
    // refuses: a second box names the empty fields and no problem dialog opens.
    ASSERT_TRUE(ui.Click("Btn_refresh"));
    EXPECT_EQ(ui.Text("Text_Dev"), kDevice);
    EXPECT_EQ(ui.Text("Lab_warn"), "");
    ASSERT_TRUE(ui.Click("Btn_next"));
    ASSERT_EQ(desktop->MessageBoxes().size(), 2u);
    EXPECT_EQ(desktop->MessageBoxes()[1].text, "Empty parameters: Model, Repair receiver's phone");
    EXPECT_EQ(form.ProblemDialog(), nullptr);

    // Btn_edit shows no box and leaves the form open.
    ASSERT_TRUE(ui.Click("Btn_edit"));
    EXPECT_EQ(desktop->MessageBoxes().size(), 2u) << "the edit button says nothing";
    EXPECT_TRUE(IsWindow(form.GetHWND()));
}
