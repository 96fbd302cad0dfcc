/*
 * Tests three sync folder dialogs: adding a folder, showing one folder's details with its modify,
 * release and delete keys, and changing a folder's local path. Each test opens a dialog over
 * DriveFixture and queues the adapter reply before the key or click that sends the request. The
 * fixture's desktop double answers the folder chooser and records message boxes and opened
 * folders. On the default model, results go to the Lab_Warn label and the dialog stays open. On
 * the Normal desktop model they appear in message boxes, and a success closes the dialog.
 */
#include "DriveFixture.h"
#include "platform/TextEncoding.h"
#include "toolkit/CEditUI.h"
#include "ui/drive/KdCloudModifySyncPath.h"
#include "ui/drive/KdCloudNewSyncFolder.h"
#include "ui/drive/KdCloudSyncFolderInfo.h"
#include "ui/drive/SecondPress.h"

using namespace DuiLib;

namespace {

class SyncFolderDialogTest : public DriveFixture {
protected:
    void Added(bool result, const std::string& error = "")
    {
        // A queued reply answers every later request of its kind until it is replaced, so one call
        // serves all the adds that follow.
        Answer("CLIENT_REQ_ADDFOLDER", "ADAPTER_REP_ADDFOLDER", {{"result", result}, {"error", error}});
    }

    // Chooses `path`, types `name` into the name field and presses F5.
    void AddWithKeys(UiDriver& ui, const std::string& path, const std::string& name)
    {
        // The chooser answer must be queued before F1 opens the chooser. The name field is emptied
        // before typing, so each call starts from an empty name.
        desktop->AnswerFolder(path);
        ui.KeyPress(VK_F1);
        ui.Find("Edit_FName")->SetText("");
        ui.Click("Edit_FName");
        ui.Type(name);
        ui.KeyPress(VK_F5);
    }

    static SyncFolder Shown()
    {
        SyncFolder folder;
        folder.repoId = "repo-7";
        folder.repoName = Utf8ToAnsi("刀具表");
        folder.workTree = "/srv/nc/tools";
        folder.syncState = 5;
        folder.syncError = "Local folder cannot be read";
        folder.repoSize = "2.5 MB";
        folder.repoPermission = "rw";
        return folder;
    }
};

} // namespace

TEST_F(SyncFolderDialogTest, NewFolderChecksTheNameBeforeAsking)
{
    struct Case {
        std::string path;
        std::string name;
        const char* result;
        bool asked;
    };
    // The accepted names mix letters, digits, spaces, underscores, dots, brackets and Chinese
    // text, and padding is trimmed. A slash or an exclamation mark is rejected. A name of only
    // spaces, or an empty path, counts as an empty parameter. No rejected case reaches the
    // adapter.
    const Case cases[] = {
        {"/srv/nc", "NC programs_(1).v2", "Add Sync Folder successfully !", true},
        {"/srv/nc", Utf8ToAnsi("加工程序"), "Add Sync Folder successfully !", true},
        {"/srv/nc", "  padded  ", "Add Sync Folder successfully !", true},
        {"/srv/nc", "a/b", "Error: contains illegal characters !", false},
        {"/srv/nc", "Go!", "Error: contains illegal characters !", false},
        {"/srv/nc", "     ", "Invalid operation: empty parameter exists !", false},
        {"", "Programs", "Invalid operation: empty parameter exists !", false},
    };
    KdCloudNewSyncFolder dialog;
    Open(dialog);
    UiDriver ui(dialog.GetHWND());
    Added(true);
    for (const Case& c : cases) {
        adapter.ClearRequests();
        AddWithKeys(ui, c.path, c.name);
        EXPECT_EQ(ui.Text("Lab_Warn"), c.result) << c.name;
        EXPECT_EQ(Sent("CLIENT_REQ_ADDFOLDER").size(), c.asked ? 1u : 0u) << c.name;
        EXPECT_TRUE(IsWindow(dialog.GetHWND())) << "the panel dialog stays";
    }
    adapter.ClearRequests();
    AddWithKeys(ui, "/srv/nc", Utf8ToAnsi("加工程序"));
    ASSERT_EQ(Sent("CLIENT_REQ_ADDFOLDER").size(), 1u);
    // The field holds ANSI text, and the request carries it converted to UTF-8.
    EXPECT_EQ(Sent("CLIENT_REQ_ADDFOLDER").back()["name"], "加工程序") << "sent as UTF-8";
    EXPECT_EQ(Sent("CLIENT_REQ_ADDFOLDER").back()["path"], "/srv/nc");
    EXPECT_EQ(TextColour(ui, "Lab_Warn"), 0xFF008AF5u);
}

TEST_F(SyncFolderDialogTest, NewFolderTrimsTheNameAndTakesFortyCharacters)
{
    KdCloudNewSyncFolder dialog;
    Open(dialog);
    UiDriver ui(dialog.GetHWND());
    EXPECT_FALSE(ui.IsEnabled("Edit_Path")) << "the path comes only from the chooser";
    ui.Click("Edit_FName");
    // 41 typed characters leave 40 in the field.
    ui.TypeKeys(std::string(41, 'x'));
    EXPECT_EQ(ui.Text("Edit_FName"), std::string(40, 'x'));
    ui.Find("Edit_FName")->SetText("");
    ui.Type("   ");
    ui.KeyPress(VK_TAB);
    EXPECT_EQ(ui.Text("Edit_FName"), "") << "trimmed when it lost the focus";
    ui.KeyPress(VK_F1);
    EXPECT_EQ(desktop->FolderTitles().back(), "Please select a sync folder");
    // No folder answer was queued, so the chooser ends without a path and the field stays empty.
    EXPECT_EQ(ui.Text("Edit_Path"), "") << "a cancelled chooser leaves no path";
}

TEST_F(SyncFolderDialogTest, NewFolderReportsWhatTheAdapterRefuses)
{
    KdCloudNewSyncFolder dialog;
    Open(dialog);
    UiDriver ui(dialog.GetHWND());
    Added(false, "local folder does not exist");
    AddWithKeys(ui, "/srv/removed", "Gone");
    EXPECT_EQ(ui.Text("Lab_Warn"), "Add failed !");
    EXPECT_EQ(TextColour(ui, "Lab_Warn"), 0xFFE00001u);
    // With the adapter stopped, the add fails with the same text as a refused reply.
    adapter.SetAdapterRunning(false);
    AddWithKeys(ui, "/srv/nc", "Programs");
    EXPECT_EQ(ui.Text("Lab_Warn"), "Add failed !");
    ui.KeyPress(VK_F7);
    EXPECT_FALSE(IsWindow(dialog.GetHWND()));
}

TEST_F(SyncFolderDialogTest, OnTheDesktopNewFolderClosesAfterASuccessTheOperatorSaw)
{
    // On the Normal model results come as message boxes in the chosen language, and only a success
    // closes the dialog.
    UseModelAndLanguage("Normal", "Chinese");
    KdCloudNewSyncFolder dialog;
    // SetPath before Open fills the path field without using the chooser.
    dialog.SetPath("/srv/nc");
    Open(dialog);
    UiDriver ui(dialog.GetHWND());
    EXPECT_EQ(ui.Text("Edit_Path"), "/srv/nc");
    Added(false);
    ui.Click("Edit_FName");
    ui.Type("Programs");
    ui.Click("Btn_OK");
    ASSERT_EQ(desktop->MessageBoxes().size(), 1u);
    EXPECT_EQ(desktop->MessageBoxes().back().text, Utf8ToAnsi("添加失败！"));
    EXPECT_EQ(desktop->MessageBoxes().back().caption, "Tips");
    EXPECT_EQ(desktop->MessageBoxes().back().languageId, IDesktop::kLanguageChinese);
    EXPECT_TRUE(IsWindow(dialog.GetHWND()));
    Added(true);
    ui.Click("Btn_OK");
    EXPECT_EQ(desktop->MessageBoxes().back().text, Utf8ToAnsi("新增同步文件夹成功！"));
    EXPECT_FALSE(IsWindow(dialog.GetHWND()));
}

TEST_F(SyncFolderDialogTest, FolderInfoShowsTheFolderAndOpensItWithoutAShell)
{
    KdCloudSyncFolderInfo dialog;
    // Shown gives state 5, which the dialog names SyncError, the same name the folder list gives
    // state 5.
    dialog.SetFolder(Shown());
    Open(dialog);
    UiDriver ui(dialog.GetHWND());
    EXPECT_EQ(ui.Text("Txt_FName"), Utf8ToAnsi("刀具表"));
    EXPECT_EQ(ui.Text("Txt_Size"), "2.5 MB");
    EXPECT_EQ(ui.Text("Txt_Status"), "SyncError");
    EXPECT_EQ(ui.Text("Txt_Error"), "Local folder cannot be read");
    EXPECT_EQ(ui.Text("Txt_OwnName"), "rw");
    EXPECT_EQ(ui.Text("Edit_FPath"), "/srv/nc/tools");
    ui.KeyPress(VK_F1);
    // F1 opens the work tree through the desktop double, which records the path instead of
    // starting a shell.
    EXPECT_EQ(desktop->OpenedFolders(), std::vector<std::string> {"/srv/nc/tools"});
}

TEST_F(SyncFolderDialogTest, FolderInfoModifiesAndReleases)
{
    KdCloudSyncFolderInfo dialog;
    dialog.SetFolder(Shown());
    Open(dialog);
    UiDriver ui(dialog.GetHWND());
    Answer("CLIENT_REQ_MODIFYSYNCPATH", "ADAPTER_REP_MODIFYSYNCPATH",
        {{"result", false}, {"error", "path is taken"}});
    desktop->AnswerFolder("/srv/other");
    ui.KeyPress(VK_F2);
    // A refused change shows the reply's error after a fixed prefix. The request carries the
    // folder's repoId as folderid.
    EXPECT_EQ(ui.Text("Lab_Warn"), "Modified failed ,path is taken");
    EXPECT_EQ(Sent("CLIENT_REQ_MODIFYSYNCPATH").back()["folderid"], "repo-7");
    Answer("CLIENT_REQ_MODIFYSYNCPATH", "ADAPTER_REP_MODIFYSYNCPATH", {{"result", true}, {"error", ""}});
    desktop->AnswerFolder("/srv/new");
    ui.KeyPress(VK_F2);
    EXPECT_EQ(ui.Text("Lab_Warn"), "Sync path is Modified successful !");
    EXPECT_EQ(ui.Text("Edit_FPath"), "/srv/new");
    adapter.ClearRequests();
    ui.KeyPress(VK_F2);
    EXPECT_TRUE(Sent("CLIENT_REQ_MODIFYSYNCPATH").empty()) << "a cancelled chooser changes nothing";
    EXPECT_EQ(ui.Text("Edit_FPath"), "/srv/new");

    // Each release press sends one request, and the label wording follows its boolean result.
    for (bool released : {false, true}) {
        Answer("CLIENT_REQ_UNSYNCSINGLE", "ADAPTER_REP_UNSYNCSINGLE", {{"result", released}});
        ui.KeyPress(VK_F3);
        EXPECT_EQ(ui.Text("Lab_Warn"), released ? "Successful release !" : "Release failure !");
    }
}

TEST_F(SyncFolderDialogTest, FolderInfoDeletesOnlyOnASecondPressWithinTheWindow)
{
    KdCloudSyncFolderInfo dialog;
    dialog.SetFolder(Shown());
    Open(dialog);
    UiDriver ui(dialog.GetHWND());
    Answer("CLIENT_REQ_PANDELETE", "ADAPTER_REP_PANDELETE", {{"result", true}});
    // The first F4 only asks for confirmation, naming the folder. A delete needs a second F4
    // within SecondPress::kWindowMs of the previous F4, with no other key pressed in between.
    ui.KeyPress(VK_F4);
    EXPECT_TRUE(Sent("CLIENT_REQ_PANDELETE").empty());
    EXPECT_EQ(ui.Text("Lab_Warn"),
        "Are you sure to delete the cloud sync folder " + Utf8ToAnsi("刀具表")
            + " ?\nPress again to delete.");
    clock->Advance(SecondPress::kWindowMs);
    ui.KeyPress(VK_F4);
    EXPECT_TRUE(Sent("CLIENT_REQ_PANDELETE").empty()) << "too late: it asks again";
    ui.KeyPress(VK_F3);
    ui.KeyPress(VK_F4);
    EXPECT_TRUE(Sent("CLIENT_REQ_PANDELETE").empty()) << "another key in between asks again";
    // Counted from the F4 just before, kWindowMs - 1 ms is still inside the window, while a full
    // kWindowMs (above) was not.
    clock->Advance(SecondPress::kWindowMs - 1);
    ui.KeyPress(VK_F4);
    ASSERT_EQ(Sent("CLIENT_REQ_PANDELETE").size(), 1u);
    EXPECT_EQ(Sent("CLIENT_REQ_PANDELETE").back()["repoid"], "repo-7");
    EXPECT_EQ(ui.Text("Lab_Warn"), "Delete successful !");
}

TEST_F(SyncFolderDialogTest, ModifyPathAsksWithTheChosenFolderAndClosesAfterASuccess)
{
    UseModelAndLanguage("Normal", "English");
    KdCloudModifySyncPath dialog;
    // An empty third argument leaves the path empty, so OK before choosing a folder reports an
    // empty parameter.
    dialog.SetFolder("repo-7", "Tools", "");
    Open(dialog);
    UiDriver ui(dialog.GetHWND());
    EXPECT_EQ(ui.Text("Txt_FName"), "Tools");
    EXPECT_FALSE(ui.IsEnabled("Edit_Path"));
    ui.Click("Btn_OK");
    EXPECT_EQ(desktop->MessageBoxes().back().text, "Invalid operation: empty parameter exists !");
    desktop->AnswerFolder(Utf8ToAnsi("/srv/程序"));
    ui.Click("Btn_Choose");
    Answer(
        "CLIENT_REQ_MODIFYSYNCPATH", "ADAPTER_REP_MODIFYSYNCPATH", {{"result", false}, {"error", "taken"}});
    ui.Click("Btn_OK");
    EXPECT_EQ(desktop->MessageBoxes().back().text, "Modified failed ,taken");
    // The chosen ANSI path is sent as UTF-8.
    EXPECT_EQ(Sent("CLIENT_REQ_MODIFYSYNCPATH").back()["path"], "/srv/程序");
    Answer("CLIENT_REQ_MODIFYSYNCPATH", "ADAPTER_REP_MODIFYSYNCPATH", {{"result", true}, {"error", ""}});
    ui.Click("Btn_OK");
    EXPECT_EQ(desktop->MessageBoxes().back().text, "Modified success !");
    // A success closes the dialog after its message box.
    EXPECT_FALSE(IsWindow(dialog.GetHWND()));
}
