/*
 * Runs drive requests through the real client against the simulated adapter and checks how the
 * adapter's drive state and its list of synced folders change. SetUp makes two local folders under
 * a temporary drive D and exports that path before starting the simulator, so the spawned process
 * inherits it; TearDown unsets the variable and deletes the folder. Named refreshes a
 * SyncFolderList from the client before searching it by repoName, so each lookup sees the
 * adapter's current list. Each test calls DeviceId first so that later requests carry the
 * adapter's device id.
 */
#include "LinkAgainstSim.h"
#include "link/SyncFolderList.h"

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

class DriveOperationsTest : public LinkAgainstSim {
protected:
    // The stand-in syncs only local folders that exist: its drive D holds
    // the folders the tests add.
    void SetUp() override
    {
        // Programs3 must exist as well: the later path change to D:\Programs3 succeeds only
        // because this folder is there, while D:\Missing is never created.
        std::filesystem::create_directories(driveD / "Programs2");
        std::filesystem::create_directories(driveD / "Programs3");
        // The last argument 1 overwrites any value an earlier test left; the variable must be set
        // before StartSim because the child takes its environment when it is spawned.
        setenv("DADOVIZUD_DRIVE_D", driveD.c_str(), 1);
        StartSim({"--corvane", "--no-push"});
    }

    void TearDown() override
    {
        unsetenv("DADOVIZUD_DRIVE_D");
        std::filesystem::remove_all(driveD);
    }

    // The same path serves every test, which is why SetUp recreates it and TearDown removes it.
    const std::filesystem::path driveD = std::filesystem::temp_directory_path() / "drive-operations-d";

    // Returns nullptr when no folder has that repoName, otherwise a pointer to the matching entry
    // in list's folders.
    const SyncFolder* Named(SyncFolderList& list, const std::string& name)
    {
        list.Refresh(*client);
        for (const SyncFolder& folder : list.folders())
            if (folder.repoName == name)
                return &folder;
        return nullptr;
    }
};

TEST_F(DriveOperationsTest, DriveSwitchAccountAndState)
{
    // Fills the client's uuid, which the drive requests below send along.
    DeviceId();
    bool enabled = false;
    std::string type;
    ASSERT_TRUE(client->CLIENT_REQ_PANSTATE(enabled, type));
    EXPECT_TRUE(enabled);
    EXPECT_EQ(type, "Cloud");
    EXPECT_EQ(client->driveState(), "Cloud");

    int64_t total = 0, usage = 0;
    ASSERT_TRUE(client->CLIENT_REQ_PANACCOUNTINFO(total, usage));
    EXPECT_GT(total, usage);
    EXPECT_GT(usage, 0);

    EXPECT_EQ(client->CLIENT_REQ_PANALLSYNCSTATE(), "running");
    EXPECT_TRUE(client->CLIENT_REQ_SYNCSTATE());
    // false pauses syncing and true restarts it, which SYNCSTATE reports in turn.
    EXPECT_TRUE(client->CLIENT_REQ_PAUSE_RESTARTSYNC(false));
    EXPECT_FALSE(client->CLIENT_REQ_SYNCSTATE());
    EXPECT_TRUE(client->CLIENT_REQ_PAUSE_RESTARTSYNC(true));
    EXPECT_TRUE(client->CLIENT_REQ_SYNCSTATE());
    ASSERT_TRUE(client->CLIENT_REQ_INITMODE());
    EXPECT_TRUE(client->CLIENT_REQ_SYNCNOW());

    // Closing the drive makes the overall state idle and SYNCNOW fail; reopening it afterwards is
    // what leaves an "enabled" entry last in the log.
    EXPECT_TRUE(client->CLIENT_REQ_PANENABLE("close", "Cloud"));
    ASSERT_TRUE(client->CLIENT_REQ_PANSTATE(enabled, type));
    EXPECT_FALSE(enabled);
    EXPECT_EQ(client->CLIENT_REQ_PANALLSYNCSTATE(), "idle");
    EXPECT_FALSE(client->CLIENT_REQ_SYNCNOW());
    EXPECT_TRUE(client->CLIENT_REQ_PANENABLE("open", "Cloud"));

    nlohmann::json log = nlohmann::json::parse(client->CLIENT_REQ_PANLOG());
    ASSERT_GE(log["Items"].size(), 3u);
    EXPECT_NE(log["Items"].back()["info"].get<std::string>().find("enabled"), std::string::npos);
}

TEST_F(DriveOperationsTest, FolderListAndFolderOperations)
{
    DeviceId();
    SyncFolderList list;
    list.Refresh(*client);
    size_t count = list.folders().size();
    // Counted before any folder is added, so that count can be compared after the added folder is
    // released.
    ASSERT_GT(count, 14u);
    std::set<int> states;
    for (const SyncFolder& folder : list.folders())
        states.insert(folder.syncState);
    EXPECT_GE(states.size(), 5u);

    // Preset to a non-empty text, so that the check below proves a successful add clears it.
    std::string error = "stale";
    EXPECT_TRUE(client->CLIENT_REQ_ADDFOLDER("Programs2", "D:\\Programs2", error));
    EXPECT_EQ(error, "");
    const SyncFolder* added = Named(list, "Programs2");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->syncState, 1);
    // The id is copied because Named refreshes list on every later call.
    std::string id = added->repoId;
    // A second add under the same name is refused with a message, even with a different path.
    EXPECT_FALSE(client->CLIENT_REQ_ADDFOLDER("Programs2", "D:\\elsewhere", error));
    EXPECT_FALSE(error.empty());

    EXPECT_TRUE(client->CLIENT_REQ_MODIFYSYNCPATH(id, "D:\\Programs3", error));
    EXPECT_EQ(Named(list, "Programs2")->workTree, "D:\\Programs3");
    EXPECT_FALSE(client->CLIENT_REQ_MODIFYSYNCPATH("no-such-id", "D:\\x", error));
    EXPECT_EQ(error, "folder not found");

    EXPECT_FALSE(client->CLIENT_REQ_MODIFYSYNCPATH(id, "D:\\Missing", error));
    EXPECT_EQ(error, "local folder does not exist");

    // Releasing a folder removes it from the list, bringing the size back to count.
    EXPECT_TRUE(client->CLIENT_REQ_UNSYNCSINGLE(id));
    EXPECT_EQ(Named(list, "Programs2"), nullptr) << "a released folder leaves the list";
    EXPECT_EQ(list.folders().size(), count);
    // A released id can no longer be deleted; deleting any folder still listed shrinks the list by
    // one.
    EXPECT_FALSE(client->CLIENT_REQ_PANDELETE(id));
    const std::string other = list.folders().front().repoId;
    EXPECT_TRUE(client->CLIENT_REQ_PANDELETE(other));
    list.Refresh(*client);
    EXPECT_EQ(list.folders().size(), count - 1);
}
