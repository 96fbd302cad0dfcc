/*
 * Exercises binding, repair-report and remote-support requests against a simulator started with a
 * cloud password. Page fetches one page of the bind list, eight entries a page, and each test
 * reads back through the same client after every change to see that the simulator kept it.
 */
#include "LinkAgainstSim.h"
#include "link/BindListReply.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <unistd.h>

class BindingOperationsTest : public LinkAgainstSim {
protected:
    void SetUp() override { StartSim({"--corvane", "--no-push", "--cloud-password", "s3cret-pw"}); }

    // Eight is the page size, and it is also what the page count in the test below assumes.
    BindListReply Page(int page) { return BindListReply::Parse(client->CLIENT_REQ_BINDLIST(page, 8), false); }
};

TEST_F(BindingOperationsTest, BindListAdministratorAndUnbind)
{
    DeviceId();
    BindListReply first = Page(1);
    ASSERT_EQ(first.result, "success");
    ASSERT_GT(first.allnum, 16);
    std::set<std::string> names;
    // Rounds the page count up, e.g. allnum 17 gives (17+7)/8 = 3 pages.
    for (int page = 1; page <= (first.allnum + 7) / 8; ++page)
        for (const BindListEntry& entry : Page(page).entries)
            names.insert(entry.username);
    // A set that is as large as allnum shows that the pages neither repeat nor skip a name.
    EXPECT_EQ(static_cast<int>(names.size()), first.allnum);
    std::string admin = first.admin.username;
    ASSERT_FALSE(admin.empty());

    std::string reply;
    ASSERT_TRUE(client->CLIENT_REQ_ADMININFO(reply));
    EXPECT_EQ(nlohmann::json::parse(reply)["adminuser"]["username"], admin);

    std::string message;
    int errorno = -1;
    EXPECT_FALSE(client->CLIENT_REQ_LOGOUTBIND(admin, "wrong", message, errorno));
    // A wrong password fails with errorno 24 and still fills the message.
    EXPECT_EQ(errorno, 24);
    EXPECT_FALSE(message.empty());
    EXPECT_TRUE(client->CLIENT_REQ_BINDVERIFY(admin, "s3cret-pw", message, errorno));
    EXPECT_TRUE(client->CLIENT_REQ_LOGOUTBIND(admin, "s3cret-pw", message, errorno));
    // A successful logout leaves the list with no administrator.
    EXPECT_TRUE(Page(1).admin.username.empty());

    std::string other = first.entries[2].username;
    EXPECT_TRUE(client->CLIENT_REQ_SETBIND(other, "s3cret-pw", message, errorno));
    EXPECT_EQ(Page(1).admin.username, other);
    EXPECT_FALSE(client->CLIENT_REQ_SETBIND("nobody", "s3cret-pw", message, errorno));
    // An unknown user cannot be made administrator: errorno 1011.
    EXPECT_EQ(errorno, 1011);

    std::string released = first.entries[5].username;
    EXPECT_TRUE(client->CLIENT_REQ_UNBIND(other, "s3cret-pw", released, message, errorno));
    EXPECT_EQ(Page(1).allnum, first.allnum - 1);
    EXPECT_EQ(sim->Log().find("s3cret-pw"), std::string::npos) << "passwords are masked in the log";
}

TEST_F(BindingOperationsTest, RepairReportPictureAndRecords)
{
    std::string uuid = DeviceId();
    // The process id in the name keeps parallel runs from sharing one file.
    auto picture = std::filesystem::temp_directory_path() / ("repair-" + std::to_string(getpid()) + ".png");
    std::ofstream(picture) << "not really a picture";
    std::string bucket, file, md5;
    int size = 0, resultCode = -1;
    ASSERT_TRUE(client->CLIENT_REQ_REPAIRPICTURE(picture.string(), bucket, file, md5, size, resultCode));
    std::filesystem::remove(picture);
    EXPECT_EQ(resultCode, 0);
    // Matches the byte length of the 20-character text written above.
    EXPECT_EQ(size, 20);
    EXPECT_FALSE(bucket.empty());
    EXPECT_FALSE(file.empty());

    nlohmann::json report = {{"kdclient", "kddevice"}, {"uuid", uuid}, {"name", "李工"},
        {"phone", "13800000000"}, {"content", "Spindle noise"},
        {"attachments",
            {{{"bucketname", bucket}, {"filename", file}, {"md5name", md5}, {"filesize", size}}}}};
    std::string rid = client->CLIENT_REQ_REPAIR(report);
    ASSERT_FALSE(rid.empty());
    ASSERT_NE(rid, "error");
    report["content"] = "";
    EXPECT_EQ(client->CLIENT_REQ_REPAIR(report), "error");

    nlohmann::json page = nlohmann::json::parse(client->CLIENT_REQ_REPIRELIST(1, 8, uuid));
    EXPECT_GT(page["allnum"].get<int>(), 16);
    ASSERT_EQ(page["value"].size(), 8u);
    // The newest report heads the first page with status "1".
    EXPECT_EQ(page["value"][0]["repairid"], rid);
    EXPECT_EQ(page["value"][0]["status"], "1");
    nlohmann::json third = nlohmann::json::parse(client->CLIENT_REQ_REPIRELIST(3, 8, uuid));
    // This holds only while allnum is between 17 and 24, so that the third page is partly filled,
    // e.g. allnum 20 leaves 4.
    EXPECT_EQ(third["value"].size(), page["allnum"].get<size_t>() - 16);
}

TEST_F(BindingOperationsTest, RemoteSupportSession)
{
    FastCodeResult code = client->ADAPTERUI_REQ_FASTCODE();
    EXPECT_GE(code.status, 1);
    EXPECT_EQ(code.fastcode.size(), 10u);
    EXPECT_EQ(code.key.size(), 4u);
    // A new key set with UPDATEFASTCODE is returned by the next FASTCODE.
    EXPECT_EQ(client->ADAPTERUI_REQ_UPDATEFASTCODE("1234"), 0);
    EXPECT_EQ(client->ADAPTERUI_REQ_FASTCODE().key, "1234");
    EXPECT_EQ(client->ADAPTERUI_REQ_STOPREMOTESUPPORT("get_current_listsize"), 0);
    EXPECT_EQ(client->ADAPTERUI_REQ_STOPREMOTESUPPORT("stop_support_plugin"), 0);
    // After stop_support_plugin the session's status drops to 0, and an unknown command returns 1.
    EXPECT_EQ(client->ADAPTERUI_REQ_FASTCODE().status, 0);
    EXPECT_EQ(client->ADAPTERUI_REQ_STOPREMOTESUPPORT("unknown_command"), 1);
}
