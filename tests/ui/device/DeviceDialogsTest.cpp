/*
 * Drives the device-record view (KdCloudCheckDevInfoFrame) and its edit dialog
 * (KdCloudDevInfoFrame) through their real windows, checking what they show and what reaches the
 * device file. Each test runs in DeviceDialogTest, which points drives C and D at fresh folders
 * under a temporary root, installs a scripted desktop and scripts the adapter to report the device
 * id dev-7. A test writes or corrupts the file through DeviceInfo, opens a frame and presses keys
 * or clicks through UiDriver. It then reads the file back with Stored or FileText. Dialogs that
 * open on top are worked by WhenOpen callbacks registered before the key that opens them.
 */
#include "link/DeviceInfo.h"
#include "platform/DriveMap.h"
#include "platform/TextEncoding.h"
#include "platform/qt/ScriptedDesktop.h"
#include "support/WhenOpen.h"
#include "toolkit/CContainerUI.h"
#include "toolkit/CEditUI.h"
#include "toolkit/WinApi.h"
#include "ui/device/KdCloudCheckDevInfoFrame.h"
#include "ui/device/KdCloudDevInfoFrame.h"
#include "ui/settings/DialogFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace DuiLib;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// The colour the edit dialog gives to labels and boxes whose contents it refuses; the tests
// compare against it rather than a literal.
constexpr DWORD kRed = KdCloudDevInfoFrame::kRefusedColour;

// The device dialogs over a device file in a folder of their own.
class DeviceDialogTest : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // Clearing before creating means each test starts with no device file, whatever was left
        // under the root.
        fs::remove_all(root);
        fs::create_directories(root / "c");
        fs::create_directories(root / "d");
        // Mapping C and D to folders under the root keeps whatever the dialogs write on those
        // drives inside the test's folder.
        SetDriveRoot('C', (root / "c").string());
        SetDriveRoot('D', (root / "d").string());
        SetDesktop(desktop);
        // Default reply: the adapter reports uuid dev-7, which the view shows as Text_ID; a test
        // that needs no id or an empty one forgets or overrides this answer.
        Answer("CLIENT_REQ_DEVICEINFOLOCAL", "ADAPTER_REP_DEVICEINFOLOCAL", {{"uuid", "dev-7"}});
    }
    void TearDown() override
    {
        SetDesktop(nullptr);
        SetDriveRoot('C', "");
        SetDriveRoot('D', "");
        fs::remove_all(root);
        DialogFixture::TearDown();
    }

    // Reads the record afresh from disk on each call, so it shows what the dialogs last saved;
    // Load's result is not checked.
    static DeviceInfo Stored()
    {
        DeviceInfo record;
        DeviceInfo::Load(record);
        return record;
    }
    // A record with every item the view counts as required, plus brand and machine type; category
    // 2 with detail 1 shows as Modular Punching Machine on the desktop skin.
    static DeviceInfo Complete()
    {
        DeviceInfo record;
        record.brand = "KD";
        record.model = "M200";
        record.category = 2;
        record.typeDetail = 1;
        record.manufacturer = "Kede";
        record.company = "Works";
        record.contactName = "Li";
        record.contactPhone = "13800000000";
        record.serviceNum = "13900000000";
        record.typeMachine = "Punch";
        return record;
    }
    // Reads the raw bytes of the file in binary, so tests can compare it byte for byte and search
    // for its UTF-8 text.
    static std::string FileText()
    {
        std::ifstream in(DeviceInfo::FilePath(), std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }
    static DWORD EditColour(const UiDriver& ui, const std::string& name)
    {
        const auto* edit = dynamic_cast<const CEditUI*>(ui.Find(name));
        return edit != nullptr ? edit->GetTextColor() : 0;
    }
    // Replaces a box's text the way an operator does: click, select all, type.
    static void Retype(UiDriver& ui, const std::string& name, const std::string& text)
    {
        // Clicking gives the box focus; selecting all then makes the typed text replace the old
        // contents instead of going in at the caret.
        ASSERT_TRUE(ui.Click(name)) << name;
        static_cast<CEditUI*>(ui.Find(name))->SetSelAll();
        ASSERT_TRUE(ui.Type(text)) << name;
    }

    // The process id in the folder name keeps test processes running at the same time from sharing
    // or deleting each other's files.
    fs::path root = fs::temp_directory_path() / ("devdialogs-" + std::to_string(::getpid()));
    std::shared_ptr<ScriptedDesktop> desktop = std::make_shared<ScriptedDesktop>();
};

} // namespace

TEST_F(DeviceDialogTest, TheViewShowsTheRecordTheIdAndWhatIsMissing)
{
    // Clearing exactly two required items makes the expected list Model, Manufacturer, in that
    // order.
    DeviceInfo record = Complete();
    record.model.clear();
    record.manufacturer.clear();
    ASSERT_TRUE(DeviceInfo::Save(record));
    KdCloudCheckDevInfoFrame view;
    Open(view);
    UiDriver ui(view.GetHWND());
    EXPECT_EQ(ui.Text("Text_ID"), "dev-7");
    EXPECT_EQ(ui.Text("Text_Brand"), "KD");
    EXPECT_EQ(ui.Text("Text_Type"), "Punch");
    EXPECT_EQ(ui.Text("Text_UPhone"), "13800000000");
    EXPECT_EQ(ui.Text("Lab_itmes"), "Model, Manufacturer");
    EXPECT_EQ(ui.Text("Lab_warn"), "");
}

TEST_F(DeviceDialogTest, WithoutTheAdapterOrAFileTheViewWarnsAndListsEveryRequiredItem)
{
    // Two ways of having no device id: a null reply makes the adapter not answer at all, the other
    // answers with an empty uuid. No record is saved, so every required item is missing.
    for (const json& reply : {json(nullptr), json {{"uuid", ""}}}) {
        if (reply.is_null()) {
            adapter.Forget("CLIENT_REQ_DEVICEINFOLOCAL");
        } else {
            Answer("CLIENT_REQ_DEVICEINFOLOCAL", "ADAPTER_REP_DEVICEINFOLOCAL", reply);
        }
        // On this skin the view writes ANSI text, which AnsiToUtf8 turns into UTF-8 for
        // comparison; the missing items are then joined with the Chinese list separator.
        UseModelAndLanguage("PX20", "Chinese");
        KdCloudCheckDevInfoFrame view;
        Open(view);
        UiDriver ui(view.GetHWND());
        EXPECT_NE(AnsiToUtf8(ui.Text("Lab_warn")).find("KdCloudAdapter"), std::string::npos) << reply.dump();
        EXPECT_EQ(AnsiToUtf8(ui.Text("Lab_itmes")),
            "型号、生产商、用户企业、报修人姓名、报修人手机号、报修接收人手机号");
    }
}

TEST_F(DeviceDialogTest, F1EditsOverTheViewAndTheViewShowsTheSavedRecord)
{
    KdCloudCheckDevInfoFrame view;
    Open(view);
    UiDriver ui(view.GetHWND());
    // With no device file the list of missing items starts with Model.
    ASSERT_EQ(ui.Text("Lab_itmes").rfind("Model, ", 0), 0u);
    RECT edited {};
    // The callback is registered before the F1 press that opens the edit dialog. It runs once the
    // dialog's window exists: it records the size, fills two boxes and presses F1 there to save
    // and close.
    WhenOpen([&] { return view.EditDialog() ? view.EditDialog()->GetHWND() : nullptr; },
        [&](HWND dialog) {
            GetWindowRect(dialog, &edited);
            UiDriver edit(dialog);
            Retype(edit, "Edit_Mode", "  M200  ");
            Retype(edit, "Edit_Type", "Lathe");
            edit.KeyPress(VK_F1);
        });
    ui.KeyPress(VK_F1);
    EXPECT_EQ(edited.right - edited.left, 792);
    EXPECT_EQ(edited.bottom - edited.top, 523);
    EXPECT_EQ(view.EditDialog(), nullptr);
    // The spaces around the typed model are trimmed before saving.
    EXPECT_EQ(Stored().model, "M200");
    EXPECT_EQ(ui.Text("Text_Mode"), "M200");
    EXPECT_EQ(ui.Text("Text_Type"), "Lathe");
    // With Model now filled, Manufacturer heads the list of missing items.
    EXPECT_EQ(ui.Text("Lab_itmes").rfind("Manufacturer, ", 0), 0u);
    EXPECT_EQ(ui.FocusedName(), "btn_edit");
}

TEST_F(DeviceDialogTest, PanelsSaveTrimmedTextsAndKeepTheStoredCategory)
{
    ASSERT_TRUE(DeviceInfo::Save(Complete()));
    KdCloudDevInfoFrame edit;
    Open(edit);
    UiDriver ui(edit.GetHWND());
    EXPECT_EQ(ui.Text("Edit_Type"), "Punch");
    Retype(ui, "Edit_Brand", "  Kede Works ");
    // Leaving the box trims it at once.
    ASSERT_TRUE(ui.Click("Edit_Agent"));
    EXPECT_EQ(ui.Text("Edit_Brand"), "Kede Works");
    Retype(ui, "Edit_Agent", Utf8ToAnsi(" 代理 "));
    Retype(ui, "Edit_Type", "Press ");
    ui.KeyPress(VK_F1);
    EXPECT_FALSE(IsWindow(edit.GetHWND())) << "a saved record closes the dialog";
    const DeviceInfo stored = Stored();
    EXPECT_EQ(stored.brand, "Kede Works");
    // The record holds ANSI text with its spaces trimmed, while the file stores the same agent as
    // UTF-8 JSON.
    EXPECT_EQ(stored.agent, Utf8ToAnsi("代理"));
    EXPECT_EQ(stored.typeMachine, "Press");
    // Category and detail were never touched, so the stored values survive the save.
    EXPECT_EQ(stored.category, 2);
    EXPECT_EQ(stored.typeDetail, 1);
    EXPECT_NE(FileText().find("\"Agent\":\"代理\""), std::string::npos);
}

TEST_F(DeviceDialogTest, RefusedContactsAreMarkedRedAndNothingIsWritten)
{
    ASSERT_TRUE(DeviceInfo::Save(Complete()));
    const std::string before = FileText();
    KdCloudDevInfoFrame edit;
    Open(edit);
    UiDriver ui(edit.GetHWND());
    // The skin's own label colour is the reference for a field that is not marked.
    const DWORD skinColour = TextColour(ui, "Lab_Mail");
    ASSERT_NE(skinColour, kRed);
    // These two strings are refused by the form check, as DeviceFormCheck's own cases show.
    Retype(ui, "Edit_Mail", "li@kdcom");
    Retype(ui, "Edit_UPhone", "1380000000");
    ui.KeyPress(VK_F1);
    ASSERT_TRUE(IsWindow(edit.GetHWND()));
    EXPECT_EQ(ui.Text("Lab_error"), "Error parameters: Email, Telephone number");
    // A refused form writes nothing: the file is byte for byte what Save produced.
    EXPECT_EQ(FileText(), before);
    for (const char* name : {"Lab_Mail", "Lab_UPhone"}) {
        EXPECT_EQ(TextColour(ui, name), kRed) << name;
    }
    EXPECT_EQ(EditColour(ui, "Edit_Mail"), kRed);
    // The service phone was valid and untouched, so only refused fields turn red.
    EXPECT_EQ(TextColour(ui, "Lab_SPhone"), skinColour);

    // An emptied box takes the skin's colours again at once; an empty e-mail is accepted.
    Retype(ui, "Edit_Mail", "x");
    static_cast<CEditUI*>(ui.Find("Edit_Mail"))->SetSelAll();
    ui.KeyPress(VK_BACK);
    EXPECT_EQ(ui.Text("Edit_Mail"), "");
    EXPECT_EQ(TextColour(ui, "Lab_Mail"), skinColour);
    // Eleven digits pass, and with the e-mail empty the form saves and closes.
    Retype(ui, "Edit_UPhone", "13800000001");
    ui.KeyPress(VK_F1);
    EXPECT_FALSE(IsWindow(edit.GetHWND()));
    EXPECT_EQ(Stored().email, "");
    EXPECT_EQ(Stored().contactPhone, "13800000001");
}

TEST_F(DeviceDialogTest, TextBeyond32BytesIsCutWithTheCaretAtTheEnd)
{
    KdCloudDevInfoFrame edit;
    Open(edit);
    UiDriver ui(edit.GetHWND());
    ASSERT_TRUE(ui.Click("Edit_Code"));
    ASSERT_TRUE(ui.Paste(std::string(40, '7')));
    EXPECT_EQ(ui.Text("Edit_Code"), std::string(32, '7'));
    ui.TypeKeys("8");
    EXPECT_EQ(ui.Text("Edit_Code"), std::string(32, '7')) << "the caret is at the end, the box full";

    std::string chinese;
    // "a" plus seventeen two-byte characters is 35 bytes. "a" plus 15 characters is 31 bytes and a
    // 16th would reach 33, so the box keeps 31 bytes. In UTF-8 each character takes three bytes,
    // hence the 45-byte prefix compared.
    for (int i = 0; i < 17; ++i) {
        chinese += "中";
    }
    ASSERT_TRUE(ui.Click("Edit_Address"));
    ASSERT_TRUE(ui.Paste("a" + Utf8ToAnsi(chinese)));
    const std::string kept = ui.Text("Edit_Address");
    EXPECT_EQ(kept.size(), 31u);
    EXPECT_EQ(AnsiToUtf8(kept), "a" + chinese.substr(0, 15 * 3));
}

TEST_F(DeviceDialogTest, TheDesktopChoosesTheCategoryFromListsAndKeepsTheStoredType)
{
    UseModelAndLanguage("Normal", "English");
    ASSERT_TRUE(DeviceInfo::Save(Complete()));
    KdCloudDevInfoFrame edit;
    Open(edit);
    UiDriver ui(edit.GetHWND());
    // The stored category 2 and detail 1 select the matching combo items on opening.
    EXPECT_EQ(ui.CurSel("Cob_Type"), 2);
    EXPECT_EQ(ui.CurSel("Cob_Detail"), 1);
    EXPECT_EQ(ui.Text("Cob_Detail"), "Modular Punching Machine");
    // Changing the category reloads the detail list and selects its first item: Lathe for category
    // 1, Bending Machine among four details for category 2.
    ASSERT_TRUE(ui.SelectComboItem("Cob_Type", 1));
    EXPECT_EQ(ui.Text("Cob_Detail"), "Lathe");
    ASSERT_TRUE(ui.SelectComboItem("Cob_Type", 2));
    EXPECT_EQ(ui.Text("Cob_Detail"), "Bending Machine");
    EXPECT_EQ(static_cast<CContainerUI*>(ui.Find("Cob_Detail"))->GetCount(), 4);
    ASSERT_TRUE(ui.Click("Btn_Save"));
    ASSERT_EQ(desktop->MessageBoxes().size(), 1u);
    EXPECT_EQ(desktop->MessageBoxes().back().text, "Successfully saved!");
    EXPECT_EQ(desktop->MessageBoxes().back().caption, "Result");
    EXPECT_FALSE(IsWindow(edit.GetHWND()));
    EXPECT_EQ(Stored().category, 2);
    // The on-screen detail (index 0 after the reload) is saved, while typeMachine keeps the stored
    // Punch.
    EXPECT_EQ(Stored().typeDetail, 0);
    EXPECT_EQ(Stored().typeMachine, "Punch");
}

TEST_F(DeviceDialogTest, ACorruptFileOpensEmptyAndSavingWritesAWholeNewOne)
{
    fs::create_directories(fs::path(DeviceInfo::FilePath()).parent_path());
    // JSON cut off mid-array, so the file fails to parse when the dialog loads it.
    std::ofstream(DeviceInfo::FilePath()) << "{\"Brand\": [1, 2";
    UseModelAndLanguage("Normal", "Chinese");
    KdCloudDevInfoFrame edit;
    Open(edit);
    UiDriver ui(edit.GetHWND());
    EXPECT_EQ(ui.Text("Edit_Brand"), "");
    // A selection of -1 means no category is chosen, and that value is what the save writes as
    // Category.
    EXPECT_EQ(ui.CurSel("Cob_Type"), -1);
    Retype(ui, "Edit_Brand", "KD");
    ASSERT_TRUE(ui.Click("Btn_Save"));
    const json file = json::parse(FileText());
    // The new file holds 14 keys, not only the one typed, so the save writes the whole record
    // rather than patching the broken text.
    EXPECT_EQ(file.size(), 14u);
    EXPECT_EQ(file["Brand"], "KD");
    EXPECT_EQ(file["Category"], -1);
    EXPECT_EQ(AnsiToUtf8(desktop->MessageBoxes().back().text), "保存成功！");
}

TEST_F(DeviceDialogTest, F7LeavesWithoutSaving)
{
    KdCloudDevInfoFrame edit;
    Open(edit);
    UiDriver ui(edit.GetHWND());
    Retype(ui, "Edit_Brand", "KD");
    ui.KeyPress(VK_F7);
    EXPECT_FALSE(IsWindow(edit.GetHWND()));
    // No file existed before, so its absence shows F7 wrote nothing.
    EXPECT_FALSE(fs::exists(DeviceInfo::FilePath()));
}
