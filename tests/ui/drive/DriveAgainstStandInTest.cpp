/*
 * Runs the drive windows end to end against the StandInAdapter fixture's adapter. A panel operator
 * works the sync-folder list with function keys, and a desktop user deletes a folder and toggles
 * the drive on the page hosted by DrivePageHost. Surroundings points the windows at the fixture's
 * client and at a scripted desktop that answers folder choosers and records message boxes. Named
 * reads the adapter's list afresh to prove an operation reached it.
 */
#include "DrivePageHost.h"
#include "link/SyncFolderList.h"
#include "platform/qt/ScriptedDesktop.h"
#include "support/ProgramSkins.h"
#include "support/StandInAdapter.h"
#include "support/TestSettings.h"
#include "support/UiDriver.h"
#include "support/WhenOpen.h"
#include "toolkit/CListUI.h"
#include "ui/drive/KdSyncFolderListFrame.h"
#include "ui/framework/DialogSlot.h"
#include "ui/framework/SharedAdapterClient.h"

#include <QTemporaryDir>

using namespace DuiLib;

namespace {

// Windows of this test reach the stand-in through its client, and the
// desktop's choosers and boxes answer from a script.
struct Surroundings {
    explicit Surroundings(AdapterClient& client, const std::string& model)
    {
        UseModelAndLanguage(model, "English");
        SetSharedAdapterClient(&client);
        SetDesktop(desktop);
    }
    // Clears the desktop and the shared client in reverse order of setting, so later windows do
    // not reach this test's client.
    ~Surroundings()
    {
        SetDesktop(nullptr);
        SetSharedAdapterClient(nullptr);
    }

    ProgramSkins skins;
    std::shared_ptr<ScriptedDesktop> desktop = std::make_shared<ScriptedDesktop>();
};

// Refreshes the list from the adapter and returns a pointer into its folders, or nullptr when no
// folder has that repository name; the pointer is only good until the list is refreshed again.
const SyncFolder* Named(SyncFolderList& list, AdapterClient& client, const std::string& name)
{
    list.Refresh(client);
    for (const SyncFolder& folder : list.folders()) {
        if (folder.repoName == name) {
            return &folder;
        }
    }
    return nullptr;
}

} // namespace

TEST_F(StandInAdapter, APanelOperatorAddsInspectsRepathsAndReleasesAFolderWithTheKeys)
{
    Surroundings around(*client, "PX10");
    ASSERT_TRUE(around.skins.Found());
    QTemporaryDir first;
    QTemporaryDir second;
    KdSyncFolderListFrame list;
    // Creates the list as an 800 by 523 window and processes events once, so its first read is
    // shown before the checks.
    ASSERT_NE(list.Create(nullptr, "FolderListFrame", kDialogStyle, 0, 0, 0, 800, 523), nullptr);
    UiDriver::ProcessEvents();
    UiDriver ui(list.GetHWND());
    EXPECT_EQ(ui.Text("txt_count"), "3") << "the stand-in starts with 17 folders";
    EXPECT_FALSE(ui.Text("Txt_total").empty());

    // The first folder chosen is removed before OK.
    std::string removed;
    {
        // The directory is deleted when this scope ends, leaving a path that no longer exists for
        // the first chooser answer.
        QTemporaryDir gone;
        removed = gone.path().toStdString();
    }
    // The desktop answers choosers in queue order: first the removed path, then a real one.
    around.desktop->AnswerFolder(removed);
    around.desktop->AnswerFolder(first.path().toStdString());
    // In the add dialog F1 opens the chooser, F5 adds and F7 closes. The first add fails on the
    // removed path, and the second succeeds after choosing again.
    WhenOpen([&] { return list.NewFolderDialog() != nullptr ? list.NewFolderDialog()->GetHWND() : nullptr; },
        [&](HWND dialog) {
            UiDriver add(dialog);
            add.KeyPress(VK_F1);
            add.Click("Edit_FName");
            add.Type("Operator programs");
            add.KeyPress(VK_F5);
            EXPECT_EQ(add.Text("Lab_Warn"), "Add failed !");
            add.KeyPress(VK_F1);
            add.KeyPress(VK_F5);
            EXPECT_EQ(add.Text("Lab_Warn"), "Add Sync Folder successfully !");
            add.KeyPress(VK_F7);
        });
    ui.KeyPress(VK_F3);
    EXPECT_EQ(list.Pager().Folders().size(), 18u) << "the list was read again after the dialog";
    EXPECT_EQ(ui.Text("msg_0").find("Folder added: Operator programs") != std::string::npos, true);

    ui.KeyPress(VK_F5);
    ui.KeyPress(VK_F5);
    // With 18 folders in pages of seven, the third page holds four, and after two F5 presses its
    // row 3 shows the folder just added.
    EXPECT_EQ(ui.Text("cloudname_3"), "Operator programs");
    auto* rows = dynamic_cast<CListUI*>(ui.Find("List_folder"));
    ASSERT_NE(rows, nullptr);
    // Selecting the row before F6 gives the info dialog the folder it shows.
    rows->SelectItem(3, false, true);
    UiDriver::ProcessEvents();
    around.desktop->AnswerFolder(second.path().toStdString());
    WhenOpen([&] { return list.InfoDialog() != nullptr ? list.InfoDialog()->GetHWND() : nullptr; },
        [&](HWND dialog) {
            UiDriver info(dialog);
            EXPECT_EQ(info.Text("Txt_FName"), "Operator programs");
            // F2 changes the sync path to the chooser's next answer; F3 then releases the folder.
            info.KeyPress(VK_F2);
            EXPECT_EQ(info.Text("Lab_Warn"), "Sync path is Modified successful !");
            info.KeyPress(VK_F3);
            EXPECT_EQ(info.Text("Lab_Warn"), "Successful release !");
            info.KeyPress(VK_F7);
        });
    ui.KeyPress(VK_F6);
    EXPECT_EQ(list.Pager().Folders().size(), 17u) << "the released folder is gone";
    ui.KeyPress(VK_F7);
}

TEST_F(StandInAdapter, ADesktopUserDeletesAFolderAndSwitchesTheDriveOnThePage)
{
    Surroundings around(*client, "Normal");
    ASSERT_TRUE(around.skins.Found());
    DrivePageHost host;
    ASSERT_NE(host.Create(nullptr, "page", kDialogStyle, 0, 0, 0, 900, 720), nullptr);
    host.page().FullRefresh();
    UiDriver::ProcessEvents();
    UiDriver ui(host.GetHWND());
    EXPECT_TRUE(ui.IsSelected("CKB_Disk"));
    EXPECT_EQ(host.page().Pager().PageCount(), 3);
    const std::string name = ui.Text("cloudname_0");
    ASSERT_FALSE(name.empty());
    ui.Click("delete_0");
    EXPECT_EQ(around.desktop->MessageBoxes().back().text, "Delete successful !");
    SyncFolderList folders;
    // A fresh read from the adapter shows the delete reached it, not only the page.
    EXPECT_EQ(Named(folders, *client, name), nullptr);
    EXPECT_NE(ui.Text("cloudname_0"), name) << "the page was read again";

    // Clicking the selected switch disables the drive; the second click enables it again, and the
    // page lists the 16 folders left after the delete.
    ui.Click("CKB_Disk");
    EXPECT_EQ(around.desktop->MessageBoxes().back().text, "KdDrive is disabled !");
    EXPECT_FALSE(ui.IsSelected("CKB_Disk"));
    EXPECT_EQ(ui.Text("cloudname_0"), "") << "a disabled drive lists no folders";
    ui.Click("CKB_Disk");
    EXPECT_TRUE(ui.IsSelected("CKB_Disk"));
    EXPECT_EQ(host.page().Pager().Folders().size(), 16u) << "the switch persists the folders";
}
