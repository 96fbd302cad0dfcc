/*
 * Drives the drive page inside DrivePageHost, with the adapter and desktop scripted by
 * DriveFixture. DrivePageTest selects the English desktop model, and OpenPage creates the host,
 * runs one full refresh and returns a driver for it. Each test first scripts the adapter's answers
 * (DriveOn, ListFolders, Answer), then checks the page's controls, the requests sent and the boxes
 * shown. Dialogs opened from the page are worked through WhenOpen callbacks.
 */
#include "DriveFixture.h"
#include "DrivePageHost.h"
#include "link/AdapterClient.h"
#include "platform/TextEncoding.h"
#include "support/WhenOpen.h"

using namespace DuiLib;

namespace {

class DrivePageTest : public DriveFixture {
protected:
    void SetUp() override
    {
        DriveFixture::SetUp();
        UseModelAndLanguage("Normal", "English");
    }

    UiDriver OpenPage()
    {
        // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function
        // that returns a value.
        EXPECT_NE(host.Create(nullptr, "page", kDialogStyle, 0, 0, 0, 900, 720), nullptr);
        UiDriver::ProcessEvents();
        // The full refresh runs explicitly after creation, and events are processed again so its
        // results show before the test reads controls.
        host.page().FullRefresh();
        UiDriver::ProcessEvents();
        return UiDriver(host.GetHWND());
    }

    // Texts of the message boxes shown so far, for checking a whole exchange at once.
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const ScriptedDesktop::MessageBoxCall& call : desktop->MessageBoxes()) {
            texts.push_back(call.text);
        }
        return texts;
    }

    // A dialog's window, or nullptr while the page has none open, in the form WhenOpen polls.
    template<typename Dialog> static HWND Window(Dialog* dialog)
    {
        return dialog != nullptr ? dialog->GetHWND() : nullptr;
    }

    DrivePageHost host;
};

} // namespace

TEST_F(DrivePageTest, TheFullRefreshAsksInItsOrderAndShowsThePage)
{
    DriveOn();
    ListFolders(3);
    UiDriver ui = OpenPage();
    std::vector<std::string> drive;
    // Apart from the language query, the full refresh must send exactly these five requests in
    // this order.
    for (const std::string& id : adapter.RequestIds()) {
        if (id != "CLIENT_REQ_VERSIONLANGUAGE") {
            drive.push_back(id);
        }
    }
    EXPECT_EQ(drive,
        (std::vector<std::string> {"CLIENT_REQ_SYNCSTATE", "CLIENT_REQ_PANLOG", "CLIENT_REQ_PANSTATE",
            "CLIENT_REQ_PANACCOUNTINFO", "CLIENT_REQ_PANCLOUDLOCALLIST"}));
    EXPECT_EQ(ui.Text("Btn_StopSync"), "Pause auto-sync");
    EXPECT_TRUE(ui.IsSelected("CKB_Disk"));
    EXPECT_EQ(ui.Text("Lab_KdCloud"), Utf8ToAnsi("铿朵云KdCloud"));
    EXPECT_EQ(ui.Text("Txt_total"), "5 M");
    EXPECT_EQ(ui.Text("Txt_size"), "1.2 KB");
    EXPECT_EQ(ui.Text("msg_0"), "fifth");
    EXPECT_EQ(ui.Text("cloudname_2"), "F2");
    EXPECT_EQ(ui.Text("unbind_2"), "Release Sync");
    EXPECT_EQ(ui.Text("delete_2"), "Delete folder in KdDrive");
    EXPECT_EQ(ui.Text("modify_2"), "Modify Sync Path");
    // Three folders fill rows 0 to 2; row 3 has no folder, so its links are empty and disabled.
    EXPECT_TRUE(ui.IsEnabled("localname_2"));
    EXPECT_EQ(ui.Text("unbind_3"), "");
    EXPECT_FALSE(ui.IsEnabled("unbind_3"));
    EXPECT_FALSE(ui.IsEnabled("localname_3"));
}

TEST_F(DrivePageTest, EightFoldersMakeTwoPages)
{
    DriveOn();
    ListFolders(8);
    UiDriver ui = OpenPage();
    EXPECT_FALSE(ui.IsEnabled("Btn_PPage"));
    EXPECT_TRUE(ui.IsEnabled("Btn_NPage"));
    adapter.ClearRequests();
    ASSERT_TRUE(ui.Click("Btn_NPage"));
    // Paging works on the folders already read, so moving between pages sends nothing.
    EXPECT_TRUE(adapter.RequestIds().empty()) << "paging asks nothing";
    // Eight folders leave one folder on page 2, in row 0; the other six rows are blanked and
    // disabled.
    EXPECT_EQ(ui.Text("cloudname_0"), "F7");
    for (int row = 1; row < 7; ++row) {
        const std::string n = std::to_string(row);
        EXPECT_EQ(ui.Text("cloudname_" + n), "");
        for (const char* prefix : {"unbind_", "delete_", "modify_", "localname_"}) {
            EXPECT_FALSE(ui.IsEnabled(prefix + n)) << prefix << n;
        }
    }
    EXPECT_FALSE(ui.IsEnabled("Btn_NPage"));
    EXPECT_TRUE(ui.IsEnabled("Btn_PPage"));
    ASSERT_TRUE(ui.Click("Btn_PPage"));
    EXPECT_EQ(ui.Text("cloudname_6"), "F6");
}

TEST_F(DrivePageTest, ReleaseAndDeleteAskFirst)
{
    DriveOn();
    ListFolders(3);
    UiDriver ui = OpenPage();
    Answer("CLIENT_REQ_UNSYNCSINGLE", "ADAPTER_REP_UNSYNCSINGLE", {{"result", true}});
    Answer("CLIENT_REQ_PANDELETE", "ADAPTER_REP_PANDELETE", {{"result", false}});
    // Cancel answers the first confirmation, so nothing is sent; the second click goes ahead and
    // sends F1's repository id.
    desktop->AnswerMessageBox(IDesktop::IDCANCEL);
    ASSERT_TRUE(ui.Click("delete_1"));
    EXPECT_TRUE(Sent("CLIENT_REQ_PANDELETE").empty()) << "the operator said no";
    ui.Click("delete_1");
    ASSERT_EQ(Sent("CLIENT_REQ_PANDELETE").size(), 1u);
    EXPECT_EQ(Sent("CLIENT_REQ_PANDELETE").back()["repoid"], "id-F1");
    ui.Click("unbind_2");
    EXPECT_EQ(Sent("CLIENT_REQ_UNSYNCSINGLE").back()["folderid"], "id-F2");
    // Each action shows its confirmation before it and its result after it: false from the delete
    // gives Delete failed, true from the release gives Successful release.
    EXPECT_EQ(BoxTexts(),
        (std::vector<std::string> {"Are you sure to delete the cloud sync folder F1 ?",
            "Are you sure to delete the cloud sync folder F1 ?", "Delete failed !",
            "Are you sure to unsynchronize F2 ?", "Successful release !"}));
    EXPECT_EQ(desktop->MessageBoxes().back().caption, "Tips");
    adapter.ClearRequests();
    ui.Click("unbind_5");
    EXPECT_TRUE(adapter.RequestIds().empty()) << "a row without a folder does nothing";
}

TEST_F(DrivePageTest, TheDriveSwitchPauseAndSyncReport)
{
    DriveOn();
    ListFolders(1);
    UiDriver ui = OpenPage();
    Answer("CLIENT_REQ_PANENABLE", "ADAPTER_REP_PANENABLE", {{"result", true}});
    ui.Click("CKB_Disk");
    // Clicking the selected switch asks the adapter to close the drive.
    EXPECT_EQ(Sent("CLIENT_REQ_PANENABLE").back()["Operate"], "close");
    EXPECT_EQ(desktop->MessageBoxes().back().text, "KdDrive is disabled !");
    Answer("CLIENT_REQ_PANENABLE", "ADAPTER_REP_PANENABLE", {{"result", false}});
    ui.Click("CKB_Disk");
    EXPECT_TRUE(ui.IsSelected("CKB_Disk"))
        << "the refresh read the drive as on; the failed close put it back";

    // A pause result of 1 counts as failure and 0 as success; only success flips the button to
    // Restart auto-sync.
    Answer("CLIENT_REQ_PAUSE_RESTARTSYNC", "ADAPTER_REP_PAUSE_RESTARTSYNC", {{"result", 1}});
    ui.Click("Btn_StopSync");
    EXPECT_EQ(ui.Text("Btn_StopSync"), "Pause auto-sync") << "a failed pause changes nothing";
    Answer("CLIENT_REQ_PAUSE_RESTARTSYNC", "ADAPTER_REP_PAUSE_RESTARTSYNC", {{"result", 0}});
    ui.Click("Btn_StopSync");
    EXPECT_EQ(ui.Text("Btn_StopSync"), "Restart auto-sync");
    EXPECT_FALSE(host.page().AutoSyncRunning());

    // Sync now first checks the connection: offline it only shows the network message, online it
    // sends the sync and reports the result.
    Online(false);
    ui.Click("Btn_NowSync");
    EXPECT_EQ(desktop->MessageBoxes().back().text, "Please check if the network is connected .");
    Online(true);
    Answer("CLIENT_REQ_SYNCNOW", "ADAPTER_REP_SYNCNOW", {{"result", true}});
    ui.Click("Btn_NowSync");
    EXPECT_EQ(desktop->MessageBoxes().back().text, "Successful sync !");
}

TEST_F(DrivePageTest, FailedReadsEmptyTheSpaceAndTheList)
{
    DriveOn();
    ListFolders(3);
    UiDriver ui = OpenPage();
    // With no answers for space, list and state, the refresh clears the space figures and rows
    // instead of keeping the old ones.
    adapter.Forget("CLIENT_REQ_PANACCOUNTINFO");
    adapter.Forget("CLIENT_REQ_PANCLOUDLOCALLIST");
    adapter.Forget("CLIENT_REQ_PANSTATE");
    ui.Click("Btn_fileFresh");
    EXPECT_EQ(ui.Text("Txt_total"), "");
    EXPECT_EQ(ui.Text("Txt_size"), "");
    EXPECT_EQ(ui.Text("cloudname_0"), "");
    host.page().FullRefresh();
    EXPECT_TRUE(ui.IsSelected("CKB_Disk")) << "an unanswered state leaves the switch";
}

TEST_F(DrivePageTest, TheTimerReadIsShownFromTheWorker)
{
    DriveOn();
    ListFolders(2);
    UiDriver ui = OpenPage();
    // The adapter now lists 12 folders, which only the worker's read can bring onto the page; two
    // pages enable the next-page button.
    ListFolders(12);
    const int shown = host.readsShown;
    host.RefreshAside();
    // RefreshAside reads on the worker, which posts a DriveRead back to the host; waiting on
    // readsShown ties the check to that message being handled.
    ASSERT_TRUE(WaitFor([&] { return host.readsShown > shown; }));
    EXPECT_TRUE(ui.IsEnabled("Btn_NPage"));
}

TEST_F(DrivePageTest, TheRowLinksOpenTheirDialogsWithTheFolder)
{
    DriveOn();
    ListFolders(3);
    UiDriver ui = OpenPage();
    std::string name;
    std::string path;
    WhenOpen([&] { return Window(host.page().InfoDialog()); },
        [&](HWND dialog) {
            name = UiDriver(dialog).Text("Txt_FName");
            path = UiDriver(dialog).Text("Txt_FPath");
            UiDriver(dialog).Click("Btn_Return");
        });
    // Each row link opens its dialog for that row's folder: localname_1 shows F1's name and work
    // tree, and modify_2 fills in F2's path.
    ui.Click("localname_1");
    EXPECT_EQ(name, "F1");
    EXPECT_EQ(path, "D:\\NC\\F1");
    WhenOpen([&] { return Window(host.page().ModifyPathDialog()); },
        [&](HWND dialog) {
            path = UiDriver(dialog).Text("Edit_Path");
            UiDriver(dialog).Click("Btn_Cancel");
        });
    ui.Click("modify_2");
    EXPECT_EQ(path, "D:\\NC\\F2");
    desktop->AnswerFolder("/srv/chosen");
    WhenOpen([&] { return Window(host.page().NewFolderDialog()); },
        [&](HWND dialog) {
            path = UiDriver(dialog).Text("Edit_Path");
            UiDriver(dialog).Click("Btn_Cancel");
        });
    // Btn_fileAdd first asks for a folder under this chooser title, then opens the add dialog with
    // the chosen path.
    ui.Click("Btn_fileAdd");
    EXPECT_EQ(path, "/srv/chosen");
    EXPECT_EQ(desktop->FolderTitles().back(), "Please select a sync folder");
}
