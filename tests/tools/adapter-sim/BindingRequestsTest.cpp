/*
 * Exercises the simulator's account binding, administrator, repair record, picture upload and
 * remote support requests through the fixture's Ask, checking the fields of each reply. The
 * fixture's helpers build the common request shapes: bind list and repair list pages of eight,
 * binding changes that carry this device's uuid and client, and the current administrator's name.
 * Most tests read the state, change it with one request and read it again, so each step depends on
 * what the previous one left. Changes that come with time are reached with Advance, and remote
 * support changes are also checked in the messages queued on pushes.
 */
#include "SimFixture.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

using nlohmann::json;

class BindingRequestsTest : public SimFixture {
protected:
    // Page and num are sent as JSON numbers; DispatchTest shows a string page is refused by this
    // handler.
    json BindPage(int page)
    {
        return Ask("CLIENT_REQ_BINDLIST",
            {{"uuid", options.uuid}, {"page", page}, {"num", 8}, {"client", "kddevice"}});
    }

    // The uuid and client are written over whatever the caller put in those keys, so every binding
    // change is made for this device.
    json Bind(const char* id, json fields)
    {
        fields["uuid"] = options.uuid;
        fields["client"] = "kddevice";
        return Ask(id, fields);
    }

    // Unlike the bind list, the repair list is sent page and num as strings.
    json RepairPage(int page)
    {
        return Ask(
            "CLIENT_REQ_REPIRELIST", {{"uuid", options.uuid}, {"page", std::to_string(page)}, {"num", "8"}});
    }

    // Reads adminuser.username; once the administrator has logged out this is an empty string, as
    // the administrator test expects.
    std::string Admin()
    {
        return Ask("CLIENT_REQ_ADMININFO", {{"uuid", options.uuid}})["adminuser"]["username"];
    }
};

TEST_F(BindingRequestsTest, BindListPagesCoverEveryAccountOnce)
{
    json first = BindPage(1);
    EXPECT_EQ(first["result"], "success");
    int all = first["allnum"];
    ASSERT_GT(all, 16) << "several pages";
    std::set<std::string> seen;
    int admins = 0;
    // (all + 7) / 8 is the page count rounded up: for 20 accounts it is 27 / 8 = 3 pages, the last
    // holding 4.
    for (int page = 1; page <= (all + 7) / 8; ++page) {
        json reply = BindPage(page);
        EXPECT_EQ(reply["allnum"], all);
        EXPECT_LE(reply["value"].size(), 8u);
        for (const json& entry : reply["value"]) {
            // insert reports false in second for a name already seen, so an account listed on two
            // pages fails here.
            EXPECT_TRUE(seen.insert(entry["username"].get<std::string>()).second);
            for (const char* key : {"accounttype", "names", "phone", "usertype", "company"})
                EXPECT_TRUE(entry[key].is_string()) << key;
            // The comparison adds 0 or 1, so admins counts admin entries over all pages and must
            // end at exactly one.
            admins += entry["usertype"] == "admin";
        }
    }
    EXPECT_EQ(static_cast<int>(seen.size()), all);
    EXPECT_EQ(admins, 1);
    EXPECT_TRUE(seen.count(Admin()));
    // The page after the last is answered normally with an empty value list.
    EXPECT_TRUE(BindPage((all + 7) / 8 + 1)["value"].empty());
}

TEST_F(BindingRequestsTest, AdministratorChangesAreCheckedAndKept)
{
    std::string admin = Admin();
    // The fourth entry of page one serves as an ordinary member, so page one must hold at least
    // four accounts.
    std::string other = BindPage(1)["value"][3]["username"];
    const std::string password = options.cloudPassword;

    // A wrong password for the real administrator fails with kPasswordError and a non-empty
    // message.
    json wrong = Bind("CLIENT_REQ_LOGOUTBIND", {{"AdminAccount", admin}, {"password", "nope"}});
    EXPECT_EQ(wrong["result"], "fail");
    EXPECT_EQ(wrong["errorno"], BindRegistry::kPasswordError);
    EXPECT_FALSE(wrong["message"].get<std::string>().empty());
    // The right password with an account that is not the administrator fails with kNoAuthority
    // instead.
    EXPECT_EQ(Bind("CLIENT_REQ_LOGOUTBIND", {{"AdminAccount", other}, {"password", password}})["errorno"],
        BindRegistry::kNoAuthority);

    EXPECT_EQ(Bind("CLIENT_REQ_LOGOUTBIND", {{"AdminAccount", admin}, {"password", password}})["result"],
        "success");
    // After logout the device has no administrator.
    EXPECT_EQ(Admin(), "");
    // An account that is not bound cannot be made administrator.
    EXPECT_EQ(
        Bind("CLIENT_REQ_SETBIND", {{"AdminAccount", "19900000000"}, {"password", password}})["errorno"],
        BindRegistry::kAccountMissing);
    // The member becomes administrator, and BINDVERIFY then accepts its password and refuses any
    // other.
    EXPECT_EQ(
        Bind("CLIENT_REQ_SETBIND", {{"AdminAccount", other}, {"password", password}})["result"], "success");
    EXPECT_EQ(Admin(), other);
    EXPECT_EQ(Ask("CLIENT_REQ_BINDVERIFY",
                  {{"uuid", options.uuid}, {"username", other}, {"password", password}})["result"],
        "success");
    EXPECT_EQ(Ask("CLIENT_REQ_BINDVERIFY",
                  {{"uuid", options.uuid}, {"username", other}, {"password", "x"}})["errorno"],
        BindRegistry::kPasswordError);
}

TEST_F(BindingRequestsTest, UnbindRemovesTheAccountFromEveryPage)
{
    std::string admin = Admin();
    // The first account of page two is released, so every later account moves up one place and
    // page two starts with a different name.
    json page = BindPage(2);
    int all = page["allnum"];
    std::string released = page["value"][0]["username"];
    EXPECT_EQ(
        Bind("CLIENT_REQ_UNBIND",
            {{"AdminAccount", admin}, {"password", options.cloudPassword}, {"account", released}})["result"],
        "success");
    EXPECT_EQ(BindPage(1)["allnum"], all - 1);
    EXPECT_NE(BindPage(2)["value"][0]["username"], released);
    // Releasing the same account a second time reports kAccountNotBound.
    EXPECT_EQ(
        Bind("CLIENT_REQ_UNBIND",
            {{"AdminAccount", admin}, {"password", options.cloudPassword}, {"account", released}})["errorno"],
        BindRegistry::kAccountNotBound);
}

TEST_F(BindingRequestsTest, AnotherDeviceIsUnknown)
{
    // A uuid other than this device's is refused with errorno 22.
    json reply = Ask("CLIENT_REQ_BINDLIST", {{"uuid", "someone-else"}, {"page", 1}, {"num", 8}});
    EXPECT_EQ(reply["result"], "fail");
    EXPECT_EQ(reply["errorno"], 22);
}

TEST_F(BindingRequestsTest, RepairRecordsPageNewestFirstAndNewReportsProgress)
{
    json first = RepairPage(1);
    int all = first["allnum"];
    ASSERT_GT(all, 16);
    std::set<std::string> ids;
    // Each record's createtime is compared as a string with the one before; the starting value
    // "9999" lets the first record pass.
    std::string previousTime = "9999";
    for (int page = 1; page <= (all + 7) / 8; ++page) {
        json reply = RepairPage(page);
        for (const json& record : reply["value"]) {
            EXPECT_TRUE(ids.insert(record["repairid"].get<std::string>()).second);
            EXPECT_LE(record["createtime"].get<std::string>(), previousTime);
            previousTime = record["createtime"];
        }
    }
    EXPECT_EQ(static_cast<int>(ids.size()), all);

    // A null email and no attachments are accepted; only empty content is refused below.
    json report = {{"kdclient", "kddevice"}, {"uuid", options.uuid}, {"content", "主轴异响"},
        {"email", nullptr}, {"attachments", json::array()}};
    // rid is the string "error" when a report is refused.
    std::string rid = Ask("CLIENT_REQ_REPAIR", report)["rid"];
    ASSERT_NE(rid, "error");
    // Page one's first record is the newest, so it is the report just made.
    auto newest = [&] { return RepairPage(1)["value"][0]; };
    EXPECT_EQ(RepairPage(1)["allnum"], all + 1);
    EXPECT_EQ(newest()["repairid"], rid);
    EXPECT_EQ(newest()["status"], "1");
    EXPECT_EQ(newest()["content"], "主轴异响");
    // Status goes from 1 to 2 after kTakenAfter, when a handler is also set, and to 3 after
    // kDoneAfter.
    Advance(RepairBook::kTakenAfter);
    EXPECT_EQ(newest()["status"], "2");
    EXPECT_NE(newest()["handler"], "");
    Advance(RepairBook::kDoneAfter);
    EXPECT_EQ(newest()["status"], "3");

    // A report with empty content gets no record, so allnum stays at all + 1.
    report["content"] = "";
    EXPECT_EQ(Ask("CLIENT_REQ_REPAIR", report)["rid"], "error");
    EXPECT_EQ(RepairPage(1)["allnum"], all + 1);
}

TEST_F(BindingRequestsTest, RepairPictureUploadChecksTheFile)
{
    // The pid in the folder name keeps test processes running at the same time apart.
    auto folder = std::filesystem::temp_directory_path() / ("sim-picture-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    auto small = folder / "photo.jpg";
    // Writes 13 bytes, which is the Size the reply must give.
    std::ofstream(small) << "picture bytes";
    auto large = folder / "large.jpg";
    std::ofstream(large).close();
    // One byte over 5 MiB, so the upload must refuse it with 1090.
    std::filesystem::resize_file(large, 5 * 1024 * 1024 + 1);

    json ok = Ask("CLIENT_REQ_REPAIRPICTURE", {{"Path", small.string()}, {"RequestTimeStamp", "x"}});
    EXPECT_EQ(ok["ResultCode"], 0);
    EXPECT_EQ(ok["Size"], 13);
    // 32 characters is the length of an MD5 digest in hex.
    EXPECT_EQ(ok["filemd5_"].get<std::string>().size(), 32u);
    EXPECT_NE(ok["Bucketname"], "");
    EXPECT_NE(ok["Filename"], "");
    // Without RequestTimeStamp the same file still gives the same digest.
    EXPECT_EQ(Ask("CLIENT_REQ_REPAIRPICTURE", {{"Path", small.string()}})["filemd5_"], ok["filemd5_"]);
    EXPECT_EQ(Ask("CLIENT_REQ_REPAIRPICTURE", {{"Path", large.string()}})["ResultCode"], 1090);
    // A file that does not exist gives 1079 and an empty bucket name.
    json missing = Ask("CLIENT_REQ_REPAIRPICTURE", {{"Path", (folder / "none.jpg").string()}});
    EXPECT_EQ(missing["ResultCode"], 1079);
    EXPECT_EQ(missing["Bucketname"], "");
    std::filesystem::remove_all(folder);
}

TEST_F(BindingRequestsTest, RemoteSupportPushesItsChanges)
{
    // The code is ten characters and key is the fixture's current support password.
    json code = Ask("ADAPTERUI_REQ_FASTCODE");
    EXPECT_EQ(code["fastcode"].get<std::string>().size(), 10u);
    EXPECT_EQ(code["key"], state.support.Password());

    // A new password pushes plugin_started at once; Pop with a zero wait only takes a message
    // already queued.
    EXPECT_EQ(Ask("ADAPTERUI_REQ_UPDATEFASTCODE", {{"password", "4711"}})["result"], 0);
    auto started = pushes.Pop(std::chrono::milliseconds(0));
    ASSERT_TRUE(started);
    EXPECT_EQ((*started)["ID"], "SUNSERVICE_PUB_MSG");
    EXPECT_EQ((*started)["cmd"], "plugin_started");
    EXPECT_EQ((*started)["password"], "4711");
    EXPECT_EQ((*started)["fastcode"], code["fastcode"]);
    EXPECT_EQ(Ask("ADAPTERUI_REQ_FASTCODE")["key"], "4711");
    // An empty password is refused with 1 and queues nothing.
    EXPECT_EQ(Ask("ADAPTERUI_REQ_UPDATEFASTCODE", {{"password", ""}})["result"], 1);
    EXPECT_EQ(pushes.Size(), 0u);

    // get_current_listsize is answered on the push queue as current_listsize with an integer size.
    EXPECT_EQ(Ask("ADAPTERUI_REQ_STOPREMOTESUPPORT", {{"Command", "get_current_listsize"}})["result"], 0);
    auto size = pushes.Pop(std::chrono::milliseconds(0));
    ASSERT_TRUE(size);
    EXPECT_EQ((*size)["cmd"], "current_listsize");
    EXPECT_TRUE((*size)["size"].is_number_integer());

    // Stopping pushes plugin_stoped with status 0; afterwards FASTCODE reports status 0 and the
    // list size is 0.
    EXPECT_EQ(Ask("ADAPTERUI_REQ_STOPREMOTESUPPORT", {{"Command", "stop_support_plugin"}})["result"], 0);
    auto stopped = pushes.Pop(std::chrono::milliseconds(0));
    ASSERT_TRUE(stopped);
    EXPECT_EQ((*stopped)["cmd"], "plugin_stoped");
    EXPECT_EQ((*stopped)["status"], 0);
    EXPECT_EQ(Ask("ADAPTERUI_REQ_FASTCODE")["status"], 0);
    EXPECT_EQ(Ask("ADAPTERUI_REQ_STOPREMOTESUPPORT", {{"Command", "get_current_listsize"}})["result"], 0);
    EXPECT_EQ((*pushes.Pop(std::chrono::milliseconds(0)))["size"], 0);

    // A command other than the two known ones is refused with 1.
    EXPECT_EQ(Ask("ADAPTERUI_REQ_STOPREMOTESUPPORT", {{"Command", "reboot"}})["result"], 1);

    // A new password starts a new session, with a new support code.
    EXPECT_EQ(Ask("ADAPTERUI_REQ_UPDATEFASTCODE", {{"password", "0520"}})["result"], 0);
    // The restart push carries the new password and a new ten-character code, which FASTCODE then
    // reports.
    auto restarted = pushes.Pop(std::chrono::milliseconds(0));
    ASSERT_TRUE(restarted);
    EXPECT_EQ((*restarted)["cmd"], "plugin_started");
    EXPECT_EQ((*restarted)["password"], "0520");
    EXPECT_EQ((*restarted)["fastcode"].get<std::string>().size(), 10u);
    EXPECT_NE((*restarted)["fastcode"], code["fastcode"]);
    EXPECT_EQ(Ask("ADAPTERUI_REQ_FASTCODE")["fastcode"], (*restarted)["fastcode"]);
}
