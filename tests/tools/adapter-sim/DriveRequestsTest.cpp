/*
 * Tests the simulator's cloud drive requests: the sync folder list and account usage, adding,
 * moving, releasing and deleting folders, pausing, the overall sync state and switching the drive
 * off and on. The fixture replaces the drive's local folder check with a lookup in existing, so
 * only listed paths count as local folders. A folder's state moves with simulated time from
 * Waiting through Started and Syncing to Done, each after its SyncFolderStore wait, and the log
 * records adds, releases and deletes. The last test instead uses a SyncFolderStore of its own
 * against real folders mapped through the drive map.
 */
#include "SimFixture.h"
#include "platform/DriveMap.h"

#include <filesystem>
#include <map>
#include <set>

using nlohmann::json;

class DriveRequestsTest : public SimFixture {
protected:
    // The check reads existing on each call, so a test can change that set before its asks.
    DriveRequestsTest()
    {
        state.drive.SetFolderCheck([this](const std::string& path) { return existing.count(path) != 0; });
    }

    // The local folders that exist, as the stand-in sees them.
    std::set<std::string> existing
        = {"D:\\NC\\new", "D:\\NC\\other", "D:\\x", "/srv/nc", "E:\\moved", "relative\\dir"};

    // The folder list for this device.
    json Folders() { return Ask("CLIENT_REQ_PANCLOUDLOCALLIST", {{"uuid", options.uuid}})["Items"]; }

    // Returns the first folder with that RepoName, or null when there is none, which tests use to
    // see that a folder left the list.
    json FolderNamed(const std::string& name)
    {
        for (const json& folder : Folders())
            if (folder["RepoName"] == name)
                return folder;
        return nullptr;
    }

    // The overall state as a word: error, running or idle, as the tests expect.
    std::string Overall() { return Ask("CLIENT_REQ_PANALLSYNCSTATE")["result"]; }
};

TEST_F(DriveRequestsTest, FolderListSpansSeveralPagesInVariedStates)
{
    json folders = Folders();
    ASSERT_GT(folders.size(), 14u) << "at least three pages of seven";
    std::map<int, int> states;
    for (const json& folder : folders) {
        for (const char* key : {"RepoId", "RepoName", "WorkTree", "SyncError", "RepoSize", "RepoPermission"})
            EXPECT_TRUE(folder[key].is_string()) << key;
        EXPECT_TRUE(folder["AutoSync"].is_boolean());
        EXPECT_TRUE(folder["SyncLocal"].is_boolean());
        ++states[folder["SyncState"].get<int>()];
    }
    // At least five distinct sync states appear, each from 0 to 6.
    EXPECT_GE(states.size(), 5u);
    for (const auto& [syncState, count] : states)
        EXPECT_TRUE(syncState >= 0 && syncState <= 6) << syncState;
    json account = Ask("CLIENT_REQ_PANACCOUNTINFO", {{"uuid", options.uuid}});
    EXPECT_GT(account["usage"].get<int64_t>(), 0);
    EXPECT_LT(account["usage"].get<int64_t>(), account["total"].get<int64_t>());
    // The total exceeds INT32_MAX, so sizes are read as int64_t.
    EXPECT_GT(account["total"].get<int64_t>(), INT32_MAX) << "an account of more than 2 GB";
}

TEST_F(DriveRequestsTest, AddedFolderSynchronisesOverTime)
{
    // A name with non-ASCII characters is accepted.
    json added
        = Ask("CLIENT_REQ_ADDFOLDER", {{"uuid", options.uuid}, {"name", "新程序"}, {"path", "D:\\NC\\new"}});
    EXPECT_EQ(added["result"], true);
    EXPECT_EQ(added["error"], "");
    EXPECT_EQ(FolderNamed("新程序")["SyncState"], SyncFolderStore::Waiting);
    EXPECT_EQ(Overall(), "running");

    // Each wait moves the new folder one step: kWaitTime to Started, kStartTime to Syncing,
    // kSyncTime to Done.
    Advance(SyncFolderStore::kWaitTime);
    EXPECT_EQ(FolderNamed("新程序")["SyncState"], SyncFolderStore::Started);
    Advance(SyncFolderStore::kStartTime);
    EXPECT_EQ(FolderNamed("新程序")["SyncState"], SyncFolderStore::Syncing);
    const int64_t usedBefore = Ask("CLIENT_REQ_PANACCOUNTINFO")["usage"];
    Advance(SyncFolderStore::kSyncTime);
    EXPECT_EQ(FolderNamed("新程序")["SyncState"], SyncFolderStore::Done);
    EXPECT_GT(Ask("CLIENT_REQ_PANACCOUNTINFO")["usage"].get<int64_t>(), usedBefore)
        << "a synchronised folder grows";
    json log = Ask("CLIENT_REQ_PANLOG")["Items"];
    // The newest log entry is last and names the added folder.
    EXPECT_NE(log.back()["info"].get<std::string>().find("新程序"), std::string::npos);

    // The same name is refused even with a different path.
    json again = Ask(
        "CLIENT_REQ_ADDFOLDER", {{"uuid", options.uuid}, {"name", "新程序"}, {"path", "D:\\NC\\other"}});
    EXPECT_EQ(again["result"], false);
    EXPECT_NE(again["error"], "");
    // Empty names, names with a slash or colon and names of only spaces are refused.
    for (const char* badName : {"", "a/b", "x:y", "   "})
        EXPECT_EQ(Ask("CLIENT_REQ_ADDFOLDER", {{"name", badName}, {"path", "D:\\x"}})["result"], false)
            << badName;
}

TEST_F(DriveRequestsTest, OverallStateGoesFromErrorThroughRunningToIdle)
{
    // Five minutes from the start puts the overall state at error; SYNCNOW makes it running and
    // five more minutes make it idle.
    Advance(std::chrono::minutes(5));
    EXPECT_EQ(Overall(), "error");
    EXPECT_EQ(Ask("CLIENT_REQ_SYNCNOW", {{"uuid", options.uuid}})["result"], true);
    EXPECT_EQ(Overall(), "running");
    Advance(std::chrono::minutes(5));
    EXPECT_EQ(Overall(), "idle");
}

TEST_F(DriveRequestsTest, PausedSyncStandsStillUntilRestarted)
{
    Ask("CLIENT_REQ_ADDFOLDER", {{"name", "Paused"}, {"path", "/srv/nc"}});
    // Here result 0 means success, and SYNCSTATE reports whether syncing runs.
    EXPECT_EQ(Ask("CLIENT_REQ_PAUSE_RESTARTSYNC", {{"sync", false}})["result"], 0);
    EXPECT_EQ(Ask("CLIENT_REQ_SYNCSTATE")["state"], false);
    Advance(std::chrono::minutes(5));
    // While paused the new folder stays Waiting, however long passes.
    EXPECT_EQ(FolderNamed("Paused")["SyncState"], SyncFolderStore::Waiting);
    EXPECT_EQ(Ask("CLIENT_REQ_PAUSE_RESTARTSYNC", {{"sync", true}})["result"], 0);
    EXPECT_EQ(Ask("CLIENT_REQ_SYNCSTATE")["state"], true);
    Advance(std::chrono::minutes(5));
    EXPECT_EQ(FolderNamed("Paused")["SyncState"], SyncFolderStore::Done);
}

TEST_F(DriveRequestsTest, FolderOperationsChangeTheList)
{
    json folder = Folders()[0];
    std::string id = folder["RepoId"];
    size_t count = Folders().size();

    // Moving to a listed path succeeds and the folder's WorkTree follows.
    json modified
        = Ask("CLIENT_REQ_MODIFYSYNCPATH", {{"folderid", id}, {"path", "E:\\moved"}, {"clone", true}});
    EXPECT_EQ(modified["result"], true);
    EXPECT_EQ(FolderNamed(folder["RepoName"])["WorkTree"], "E:\\moved");
    // A path another folder already uses is refused with error text.
    json clash = Ask("CLIENT_REQ_MODIFYSYNCPATH", {{"folderid", id}, {"path", Folders()[1]["WorkTree"]}});
    EXPECT_EQ(clash["result"], false);
    EXPECT_NE(clash["error"], "");

    // A path that is not absolute cannot be read: its synchronisation fails.
    Ask("CLIENT_REQ_MODIFYSYNCPATH", {{"folderid", id}, {"path", "relative\\dir"}});
    // One minute is enough for the move to fail and set SyncError.
    Advance(std::chrono::minutes(1));
    json failed = FolderNamed(folder["RepoName"]);
    EXPECT_EQ(failed["SyncState"], SyncFolderStore::Failed);
    EXPECT_NE(failed["SyncError"], "");

    // Releasing works once; the released folder leaves the list and a second release is refused.
    EXPECT_EQ(Ask("CLIENT_REQ_UNSYNCSINGLE", {{"folderid", id}})["result"], true);
    EXPECT_EQ(Folders().size(), count - 1) << "a released folder leaves the list";
    EXPECT_TRUE(FolderNamed(folder["RepoName"]).is_null());
    EXPECT_EQ(Ask("CLIENT_REQ_UNSYNCSINGLE", {{"folderid", id}})["result"], false);

    std::string other = Folders()[0]["RepoId"];
    // Deleting takes the key repoid, not folderid, and is also refused the second time.
    EXPECT_EQ(Ask("CLIENT_REQ_PANDELETE", {{"repoid", other}})["result"], true);
    EXPECT_EQ(Folders().size(), count - 2);
    EXPECT_EQ(Ask("CLIENT_REQ_PANDELETE", {{"repoid", other}})["result"], false);
    json log = Ask("CLIENT_REQ_PANLOG")["Items"];
    // The last two log entries record the release and then the delete.
    EXPECT_NE(log[log.size() - 2]["info"].get<std::string>().find("released"), std::string::npos);
    EXPECT_NE(log.back()["info"].get<std::string>().find("deleted"), std::string::npos);
}

TEST_F(DriveRequestsTest, DisabledDriveShowsNoFoldersUntilEnabledAgain)
{
    size_t count = Folders().size();
    // Closing hides every folder and refuses SYNCNOW; shut is not an accepted operation.
    EXPECT_EQ(Ask("CLIENT_REQ_PANENABLE", {{"Operate", "close"}, {"Type", "Cloud"}})["result"], true);
    json state = Ask("CLIENT_REQ_PANSTATE");
    EXPECT_EQ(state["PanState"], false);
    EXPECT_TRUE(Folders().empty());
    EXPECT_EQ(Ask("CLIENT_REQ_SYNCNOW")["result"], false);
    EXPECT_EQ(Ask("CLIENT_REQ_PANENABLE", {{"Operate", "shut"}, {"Type", "Cloud"}})["result"], false);
    // Opening with another Type is accepted and kept, and the same number of folders comes back.
    EXPECT_EQ(Ask("CLIENT_REQ_PANENABLE", {{"Operate", "open"}, {"Type", "Fabrio"}})["result"], true);
    state = Ask("CLIENT_REQ_PANSTATE");
    EXPECT_EQ(state["PanState"], true);
    EXPECT_EQ(state["PanType"], "Fabrio");
    EXPECT_EQ(Folders().size(), count);
}

TEST_F(DriveRequestsTest, ALocalFolderMustExistToBeAddedOrMovedTo)
{
    // A path missing from existing is refused with this exact error text and adds nothing.
    json added = Ask("CLIENT_REQ_ADDFOLDER", {{"name", "Gone"}, {"path", "D:\\NC\\gone"}});
    EXPECT_EQ(added["result"], false);
    EXPECT_EQ(added["error"], "local folder does not exist");
    EXPECT_TRUE(FolderNamed("Gone").is_null());
    std::string id = Folders()[0]["RepoId"];
    json moved = Ask("CLIENT_REQ_MODIFYSYNCPATH", {{"folderid", id}, {"path", "/srv/gone"}, {"clone", true}});
    EXPECT_EQ(moved["result"], false);
    EXPECT_EQ(moved["error"], "local folder does not exist");
}

TEST(SyncFolderStore, ChecksLocalFoldersOnThisMachineThroughTheDriveMap)
{
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "drive-store-check";
    std::filesystem::create_directories(root / "NC");
    // With D mapped to root, D:\NC is expected to resolve to the created root/NC, while the Unix
    // path is checked as it stands; D is set back to an empty root before the folder is removed.
    SetDriveRoot('D', root.string());
    SyncFolderStore store(std::chrono::system_clock::now());
    const auto now = std::chrono::system_clock::now();
    EXPECT_EQ(store.AddFolder("Mapped", "D:\\NC", now), "");
    EXPECT_EQ(store.AddFolder("Unix", (root / "NC").string(), now), "");
    EXPECT_EQ(store.AddFolder("Missing", "D:\\nowhere", now), "local folder does not exist");
    SetDriveRoot('D', "");
    std::filesystem::remove_all(root);
}
