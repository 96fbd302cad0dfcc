#include "LinkAgainstSim.h"
#include "link/SyncFolderList.h"

#include <nlohmann/json.hpp>
#include <set>

class DriveOperationsTest : public LinkAgainstSim {
protected:
    void SetUp() override { StartSim({"--corvane", "--no-push"}); }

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
    DeviceId();
    bool enabled = false;
    std::string type;
    ASSERT_TRUE(client->CLIENT_REQ_PANSTATE(enabled, type));
    EXPECT_TRUE(enabled);
    EXPECT_EQ(type, "Cloud");
    EXPECT_EQ(client->driveState(), "Cloud");

    int total = 0, usage = 0;
    ASSERT_TRUE(client->CLIENT_REQ_PANACCOUNTINFO(total, usage));
    EXPECT_GT(total, usage);
    EXPECT_GT(usage, 0);

    EXPECT_EQ(client->CLIENT_REQ_PANALLSYNCSTATE(), "running");
    EXPECT_TRUE(client->CLIENT_REQ_SYNCSTATE());
    EXPECT_TRUE(client->CLIENT_REQ_PAUSE_RESTARTSYNC(false));
    EXPECT_FALSE(client->CLIENT_REQ_SYNCSTATE());
    EXPECT_TRUE(client->CLIENT_REQ_PAUSE_RESTARTSYNC(true));
    EXPECT_TRUE(client->CLIENT_REQ_SYNCSTATE());
    ASSERT_TRUE(client->CLIENT_REQ_INITMODE());
    EXPECT_TRUE(client->CLIENT_REQ_SYNCNOW());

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
    ASSERT_GT(count, 14u);
    std::set<int> states;
    for (const SyncFolder& folder : list.folders())
        states.insert(folder.syncState);
    EXPECT_GE(states.size(), 5u);

    std::string error = "stale";
    EXPECT_TRUE(client->CLIENT_REQ_ADDFOLDER("Programs2", "D:\\Programs2", error));
    EXPECT_EQ(error, "");
    const SyncFolder* added = Named(list, "Programs2");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->syncState, 1);
    std::string id = added->repoId;
    EXPECT_FALSE(client->CLIENT_REQ_ADDFOLDER("Programs2", "D:\\elsewhere", error));
    EXPECT_FALSE(error.empty());

    EXPECT_TRUE(client->CLIENT_REQ_MODIFYSYNCPATH(id, "D:\\Programs3", error));
    EXPECT_EQ(Named(list, "Programs2")->workTree, "D:\\Programs3");
    EXPECT_FALSE(client->CLIENT_REQ_MODIFYSYNCPATH("no-such-id", "D:\\x", error));
    EXPECT_EQ(error, "folder not found");

    EXPECT_TRUE(client->CLIENT_REQ_UNSYNCSINGLE(id));
    EXPECT_EQ(Named(list, "Programs2")->syncState, 0);
    EXPECT_TRUE(client->CLIENT_REQ_PANDELETE(id));
    EXPECT_EQ(Named(list, "Programs2"), nullptr);
    EXPECT_EQ(list.folders().size(), count);
    EXPECT_FALSE(client->CLIENT_REQ_PANDELETE(id));
}
