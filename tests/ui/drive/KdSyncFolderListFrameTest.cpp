/*
 * Tests the sync folder list window: the space figures, a seven-row page of folders with paging
 * keys, the newest log lines, buttons that depend on the drive state and the selection, sync-now
 * results and a timer refresh read on a worker thread. The fixture's DriveOn and ListFolders queue
 * adapter replies before OpenList, and the window reads them while it opens. Replies queued later
 * with Answer, Log or ListFolders are only shown after the next refresh. Mistyped or malformed
 * JSON items are checked to fill only the fields that can be read.
 */
#include "ui/drive/KdSyncFolderListFrame.h"

#include "DriveFixture.h"
#include "platform/TextEncoding.h"
#include "support/WhenOpen.h"
#include "toolkit/CListUI.h"

using namespace DuiLib;
using nlohmann::json;

namespace {

class FolderListTest : public DriveFixture {
protected:
    UiDriver OpenList()
    {
        Open(frame);
        return UiDriver(frame.GetHWND());
    }

    // The texts of the folder rows' cloud names, "" for an empty row.
    std::vector<std::string> CloudNames(const UiDriver& ui) const
    {
        std::vector<std::string> names;
        // A page has seven rows, named cloudname_0 to cloudname_6.
        for (int row = 0; row < 7; ++row) {
            names.push_back(ui.Text("cloudname_" + std::to_string(row)));
        }
        return names;
    }

    void SelectRow(int row)
    {
        // Selects through the list control rather than with keys, so an empty row can be chosen
        // too. ProcessEvents lets the window handle the selection before the test checks the
        // buttons.
        auto* list = dynamic_cast<CListUI*>(UiDriver(frame.GetHWND()).Find("List_folder"));
        ASSERT_NE(list, nullptr);
        list->SelectItem(row, false, true);
        UiDriver::ProcessEvents();
    }

    KdSyncFolderListFrame frame;
};

} // namespace

TEST_F(FolderListTest, ShowsSpaceFoldersAndTheNewestLogOnOpening)
{
    DriveOn();
    ListFolders(3);
    UiDriver ui = OpenList();
    EXPECT_EQ(ui.Text("Txt_KdDrive"), Utf8ToAnsi("铿朵云KdCloud"));
    EXPECT_EQ(ui.Text("Txt_total"), "5 M");
    EXPECT_EQ(ui.Text("Txt_used"), "1.2 KB");
    EXPECT_EQ(CloudNames(ui), (std::vector<std::string> {"F0", "F1", "F2", "", "", "", ""}));
    EXPECT_EQ(ui.Text("localname_1"), "D:\\NC\\F1");
    EXPECT_EQ(ui.Text("state_0"), "SyncDown");
    EXPECT_EQ(ui.Text("operate_2"), "Setup sync");
    EXPECT_EQ(ui.Text("operate_3"), "");
    // Log lines show newest first, so msg_0 holds the last line logged.
    EXPECT_EQ(ui.Text("msg_0"), "fifth");
    EXPECT_EQ(ui.Text("msg_1"), "fourth");
    EXPECT_EQ(ui.Text("msg_2"), "third");
    EXPECT_EQ(ui.Text("tip_0"), "*");
    EXPECT_EQ(ui.Find("msg_0")->GetToolTip(), "fifth");
    EXPECT_EQ(ui.Text("txt_index"), "1");
    EXPECT_EQ(ui.Text("txt_count"), "1");
}

TEST_F(FolderListTest, FifteenFoldersPageWithTheKeys)
{
    DriveOn();
    ListFolders(15);
    UiDriver ui = OpenList();
    // 15 folders at 7 a page make 3 pages (7 + 7 + 1). The second page starts at F7 and the third
    // holds only F14.
    EXPECT_EQ(ui.Text("txt_count"), "3");
    EXPECT_FALSE(ui.IsEnabled("Btn_Up"));
    EXPECT_TRUE(ui.IsEnabled("Btn_Down"));
    // F5 pages down and F4 pages up, and neither moves past the last or first page.
    ui.KeyPress(VK_F5);
    EXPECT_EQ(ui.Text("txt_index"), "2");
    EXPECT_EQ(ui.Text("cloudname_0"), "F7");
    EXPECT_TRUE(ui.IsEnabled("Btn_Up"));
    ui.KeyPress(VK_F5);
    EXPECT_EQ(ui.Text("txt_index"), "3");
    EXPECT_EQ(CloudNames(ui), (std::vector<std::string> {"F14", "", "", "", "", "", ""}));
    EXPECT_EQ(ui.Text("localname_1"), "");
    EXPECT_EQ(ui.Text("state_6"), "");
    EXPECT_FALSE(ui.IsEnabled("Btn_Down"));
    EXPECT_TRUE(ui.IsEnabled("Btn_SetSync")) << "paging selects the first row";
    ui.KeyPress(VK_F5);
    EXPECT_EQ(ui.Text("txt_index"), "3") << "no page after the last";
    ui.KeyPress(VK_F4);
    EXPECT_EQ(ui.Text("txt_index"), "2");
}

TEST_F(FolderListTest, ADisabledDriveLeavesOnlyTheDriveAndBackKeys)
{
    DriveOn(false);
    ListFolders(15);
    UiDriver ui = OpenList();
    EXPECT_EQ(ui.Text("Txt_KdDrive"), "");
    EXPECT_EQ(ui.Text("Txt_total"), "");
    EXPECT_EQ(ui.Text("Txt_used"), "");
    EXPECT_EQ(CloudNames(ui), std::vector<std::string>(7, ""));
    EXPECT_EQ(ui.Text("msg_0"), "");
    EXPECT_EQ(ui.Text("txt_index"), "");
    for (const char* button : {"Btn_SyncNow", "Btn_AddSync", "Btn_Up", "Btn_Down", "Btn_SetSync"}) {
        EXPECT_FALSE(ui.IsEnabled(button)) << button;
    }
    EXPECT_TRUE(ui.IsEnabled("Btn_SetKdDrive"));
    EXPECT_TRUE(ui.IsEnabled("Btn_Back"));
    // With the drive off the window does not even ask for the list or the account figures.
    EXPECT_TRUE(Sent("CLIENT_REQ_PANCLOUDLOCALLIST").empty());
    EXPECT_TRUE(Sent("CLIENT_REQ_PANACCOUNTINFO").empty());
}

TEST_F(FolderListTest, SetupSyncNeedsASelectedFolderOfThePage)
{
    DriveOn();
    ListFolders(3);
    UiDriver ui = OpenList();
    EXPECT_FALSE(ui.IsEnabled("Btn_SetSync")) << "nothing selected";
    // From no selection, VK_DOWN selects row 0.
    ui.KeyPress(VK_DOWN);
    EXPECT_EQ(ui.CurSel("List_folder"), 0);
    EXPECT_TRUE(ui.IsEnabled("Btn_SetSync")) << "the arrow keys move the selection";
    SelectRow(5);
    EXPECT_FALSE(ui.IsEnabled("Btn_SetSync")) << "an empty row";
    SelectRow(2);
    EXPECT_TRUE(ui.IsEnabled("Btn_SetSync"));
    std::string shown;
    // WhenOpen waits for the info dialog that F6 opens, reads its folder name and closes it with
    // F7, the back key. That lets the KeyPress below return once the modal dialog is gone.
    WhenOpen([&] { return frame.InfoDialog() != nullptr ? frame.InfoDialog()->GetHWND() : nullptr; },
        [&](HWND dialog) {
            shown = UiDriver(dialog).Text("Txt_FName");
            UiDriver(dialog).KeyPress(VK_F7);
        });
    // Clearing the requests first makes the counts below show only the reload that follows the
    // closed dialog.
    adapter.ClearRequests();
    ui.KeyPress(VK_F6);
    EXPECT_EQ(shown, "F2");
    EXPECT_EQ(frame.InfoDialog(), nullptr);
    EXPECT_EQ(Sent("CLIENT_REQ_PANCLOUDLOCALLIST").size(), 1u) << "reloaded after the dialog";
    EXPECT_EQ(Sent("CLIENT_REQ_PANLOG").size(), 1u);
}

TEST_F(FolderListTest, SyncNowNeedsTheCloudConnection)
{
    DriveOn();
    ListFolders(1);
    UiDriver ui = OpenList();
    struct Case {
        bool connected;
        bool synced;
        const char* text;
        DWORD colour;
    };
    const Case cases[] = {
        {false, true, "Please check if the network is connected .", 0xFFE00001},
        {true, true, "Successful sync !", 0xFF008AF5},
        {true, false, "Sync failure !", 0xFFE00001},
    };
    for (const Case& c : cases) {
        // Without the connection the sync request is never sent. Each case queues its own sync
        // reply before pressing F2.
        Online(c.connected);
        Answer("CLIENT_REQ_SYNCNOW", "ADAPTER_REP_SYNCNOW", {{"result", c.synced}});
        adapter.ClearRequests();
        ui.KeyPress(VK_F2);
        EXPECT_EQ(ui.Text("Lab_result"), c.text);
        EXPECT_EQ(TextColour(ui, "Lab_result"), c.colour);
        EXPECT_EQ(Sent("CLIENT_REQ_SYNCNOW").size(), c.connected ? 1u : 0u);
    }
    // Here F5 serves only as some other key, because any key first clears the result label.
    ui.KeyPress(VK_F5);
    EXPECT_EQ(ui.Text("Lab_result"), "") << "every key first empties the result";
}

TEST_F(FolderListTest, TheTimerReadsOnTheWorkerAndShowsTheNewList)
{
    DriveOn();
    ListFolders(2);
    UiDriver ui = OpenList();
    ListFolders(9);
    Log({"new line"});
    Answer("CLIENT_REQ_PANACCOUNTINFO", "ADAPTER_REP_PANACCOUNTINFO",
        {{"total", 8000000000LL}, {"usage", 2500000000LL}});
    // ReadsShown counts the reads the window has displayed. Waiting for it to grow makes sure the
    // worker's read has finished and reached the window before the checks run.
    const int shown = frame.ReadsShown();
    Tick(frame.GetHWND(), KdSyncFolderListFrame::kRefreshTimer);
    ASSERT_TRUE(WaitFor([&] { return frame.ReadsShown() > shown; }));
    // 9 folders at 7 a page give 2 pages.
    EXPECT_EQ(ui.Text("txt_count"), "2");
    EXPECT_EQ(ui.Text("msg_0"), "new line");
    EXPECT_EQ(ui.Text("msg_1"), "");
    // 8000000000 shows as 8000 M (divided by 1000000), and 2500000000 shows as 2500000.0 KB
    // (divided by 1000).
    EXPECT_EQ(ui.Text("Txt_total"), "8000 M");
    EXPECT_EQ(ui.Text("Txt_used"), "2500000.0 KB");
}

TEST_F(FolderListTest, OddListRepliesShowWhatCanBeRead)
{
    DriveOn();
    json items = json::array();
    for (int i = 0; i < 400; ++i) {
        items.push_back(Folder("F" + std::to_string(i), i % 10));
    }
    // Item 1 has a number as its name and a string as its state, item 2 is not an object, and item
    // 3 has a negative state.
    items[1] = {{"RepoName", 42}, {"SyncState", "3"}};
    items[2] = "not a folder";
    items[3]["SyncState"] = -1;
    Answer("CLIENT_REQ_PANCLOUDLOCALLIST", "ADAPTER_REP_PANCLOUDLOCALLIST", {{"Items", items}});
    UiDriver ui = OpenList();
    // 400 items at 7 a page: 57 full pages hold 399, so the last item makes page 58.
    EXPECT_EQ(ui.Text("txt_count"), "58");
    EXPECT_EQ(ui.Text("cloudname_1"), "") << "a mistyped name stays empty";
    EXPECT_EQ(ui.Text("state_1"), "SyncDisable") << "a mistyped state stays 0";
    EXPECT_EQ(ui.Text("state_3"), "");
    // Item i has state i % 10, so row 5 shows state 5 and row 6 shows state 6. After F5, row 0 is
    // item 7, whose state is 7.
    EXPECT_EQ(ui.Text("state_5"), "SyncError");
    EXPECT_EQ(ui.Text("state_6"), "SyncUnknown");
    ui.KeyPress(VK_F5);
    EXPECT_EQ(ui.Text("state_0"), "") << "state 7 has no name";
}
