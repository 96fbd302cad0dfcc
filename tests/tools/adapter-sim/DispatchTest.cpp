/*
 * Checks the dispatcher that maps request IDs to their handlers. Each known request, even one with
 * only its ID, must get its own reply ID, and the registered IDs must equal the requests in
 * kExchanges, so a new handler also needs an entry in the table. Replies are compact text with
 * sorted keys and raw UTF-8; text that is not an object with a string ID gets kErrorReply and an
 * unknown ID gets kUnknownReply, each with an error string. Fields of the wrong JSON type are
 * answered with a refusal.
 */
#include "SimFixture.h"

#include <set>

using nlohmann::json;

namespace {

// A request ID and the reply ID the dispatcher must answer it with.
struct Exchange {
    const char* request;
    const char* reply;
};

// Every request the operator program sends, with the reply type it expects.
const Exchange kExchanges[] = {
    {"CLIENT_REQ_READ", "ADAPTER_REP_READ"},
    {"CLIENT_REQ_CONFIG", "ADAPTER_REP_CONFIG"},
    {"CLIENT_REQ_BACKUP", "ADAPTER_REP_OPENBACKUP"},
    {"CLIENT_REQ_INITMODE", "ADAPTER_REP_INITMODE"},
    {"CLIENT_REQ_DEVICEINFOLOCAL", "ADAPTER_REP_DEVICEINFOLOCAL"},
    {"CLIENT_REQ_ALARMS", "ADAPTER_REP_ALARMS"},
    {"CLIENT_REQ_VERSIONLANGUAGE", "ADAPTER_REP_VERSIONLANGUAGE"},
    {"CLIENT_REQ_CHANGEVERSIONLANGUAGE", "ADAPTER_REP_CHANGEVERSIONLANGUAGE"},
    {"UI_REQ_MTCANDOPCUASTATUS", "ADAPTER_REP_MTCANDOPCUASTATUS"},
    {"CLIENT_REQ_MTCSERVER", "ADAPTER_REP_MTCSERVER"},
    {"CLIENT_REQ_OPCUASERVER", "ADAPTER_REP_OPCUASERVER"},
    {"CLIENT_REQ_BACKUPENABLE", "ADAPTER_REP_BACKUPENABLE"},
    {"ADAPTERUI_REQ_CHARTDATA", "ADAPTER_REP_CHARTDATA"},
    {"CLIENT_REQ_SETIP", "ADAPTER_REP_SETIP"},
    {"CLIENT_REQ_GETIP", "ADAPTER_REP_GETIP"},
    {"CLIENT_REQ_SETINTERVAL", "ADAPTER_REP_SETINTERVAL"},
    {"CLIENT_REQ_GETINTERVAL", "ADAPTER_REP_GETINTERVAL"},
    {"CLIENT_REQ_RESTARTADAPTER", "ADAPTER_REP_RESTARTADAPTER"},
    {"CLIENT_REQ_GETDATAANALYZEONOFF", "ADAPTER_REP_GETDATAANALYZEONOFF"},
    {"CLIENT_REQ_SETDATAANALYZEONOFF", "ADAPTER_REP_SETDATAANALYZEONOFF"},
    {"CLIENT_REQ_BINDLIST", "ADAPTER_REP_BINDLIST"},
    {"CLIENT_REQ_ADMININFO", "ADAPTER_REP_ADMININFO"},
    {"CLIENT_REQ_SETBIND", "ADAPTER_REP_SETBIND"},
    {"CLIENT_REQ_LOGOUTBIND", "ADAPTER_REP_LOGOUTBIND"},
    {"CLIENT_REQ_UNBIND", "ADAPTER_REP_UNBIND"},
    {"CLIENT_REQ_BINDVERIFY", "ADP_REP_BINDVERIFY"},
    {"CLIENT_REQ_REPAIR", "ADAPTER_REP_REPAIR"},
    {"CLIENT_REQ_REPAIRPICTURE", "ADAPTER_REP_REPAIRPICTURE"},
    {"CLIENT_REQ_REPIRELIST", "ADAPTER_REP_REPIRELIST"},
    {"ADAPTERUI_REQ_FASTCODE", "ADAPTER_REP_FASTCODE"},
    {"ADAPTERUI_REQ_UPDATEFASTCODE", "ADAPTERUI_REP_UPDATEFASTCODE"},
    {"ADAPTERUI_REQ_STOPREMOTESUPPORT", "ADAPTER_REP_STOPREMOTESUPPORT"},
    {"CLIENT_REQ_PANSTATE", "ADAPTER_REP_PANSTATE"},
    {"CLIENT_REQ_PANENABLE", "ADAPTER_REP_PANENABLE"},
    {"CLIENT_REQ_PANACCOUNTINFO", "ADAPTER_REP_PANACCOUNTINFO"},
    {"CLIENT_REQ_SYNCNOW", "ADAPTER_REP_SYNCNOW"},
    {"CLIENT_REQ_PAUSE_RESTARTSYNC", "ADAPTER_REP_PAUSE_RESTARTSYNC"},
    {"CLIENT_REQ_MODIFYSYNCPATH", "ADAPTER_REP_MODIFYSYNCPATH"},
    {"CLIENT_REQ_UNSYNCSINGLE", "ADAPTER_REP_UNSYNCSINGLE"},
    {"CLIENT_REQ_PANDELETE", "ADAPTER_REP_PANDELETE"},
    {"CLIENT_REQ_ADDFOLDER", "ADAPTER_REP_ADDFOLDER"},
    {"CLIENT_REQ_PANLOG", "ADAPTER_REP_PANLOG"},
    {"CLIENT_REQ_PANALLSYNCSTATE", "ADAPTER_REP_PANALLSYNCSTATE"},
    {"CLIENT_REQ_PANCLOUDLOCALLIST", "ADAPTER_REP_PANCLOUDLOCALLIST"},
    {"CLIENT_REQ_SYNCSTATE", "ADAPTER_REP_SYNCSTATE"},
};

} // namespace

class DispatchTest : public SimFixture { };

TEST_F(DispatchTest, EveryRequestIsAnsweredWithItsReplyType)
{
    std::set<std::string> expected;
    for (const Exchange& exchange : kExchanges) {
        expected.insert(exchange.request);
        // A bare request (only the "ID") must still get its own reply type.
        EXPECT_EQ(Ask(exchange.request)["ID"], exchange.reply) << exchange.request;
    }
    // Comparing as sets ignores order but fails on any registered ID missing from the table or any
    // table entry not registered.
    auto registered = dispatcher.RequestIds();
    EXPECT_EQ(std::set<std::string>(registered.begin(), registered.end()), expected);
}

TEST_F(DispatchTest, RepliesAreCompactWithSortedKeysAndRawUtf8)
{
    // DispatchText takes request text and returns the reply as text.
    std::string reply = dispatcher.DispatchText(R"({"ID":"CLIENT_REQ_ALARMS","size":5})");
    // rfind at position 0 checks the prefix: with sorted keys, ID comes before alarms, and compact
    // output has no spaces after colons.
    EXPECT_EQ(reply.rfind(R"({"ID":"ADAPTER_REP_ALARMS","alarms":[")", 0), 0u) << reply;
    EXPECT_EQ(reply.find("\\u"), std::string::npos);
    // Nothing after the closing of the alarm list holds a space.
    EXPECT_EQ(reply.find(' ', reply.find("]}")), std::string::npos);
}

TEST_F(DispatchTest, UnusableRequestsGetAnErrorReply)
{
    struct Case {
        const char* text;
        const char* replyId;
    } cases[] = {
        {"not json", RequestDispatcher::kErrorReply},
        {"[1,2]", RequestDispatcher::kErrorReply},
        {R"({"ID":7})", RequestDispatcher::kErrorReply},
        {R"({"id":"CLIENT_REQ_READ"})", RequestDispatcher::kErrorReply},
        {R"({"ID":"CLIENT_REQ_NOSUCH"})", RequestDispatcher::kUnknownReply},
    };
    for (const Case& c : cases) {
        json reply = json::parse(dispatcher.DispatchText(c.text));
        EXPECT_EQ(reply["ID"], c.replyId) << c.text;
        EXPECT_TRUE(reply["error"].is_string()) << c.text;
    }
}

TEST_F(DispatchTest, MistypedFieldsAreRefusedNotThrown)
{
    // A number given as a string, a boolean given as a string and an operation in capitals are
    // each refused with false.
    EXPECT_EQ(Ask("CLIENT_REQ_SETINTERVAL", {{"Content", "500"}})["result"], false);
    EXPECT_EQ(Ask("CLIENT_REQ_SETDATAANALYZEONOFF", {{"Operate", "true"}})["result"], false);
    EXPECT_EQ(Ask("CLIENT_REQ_MTCSERVER", {{"Operate", "OPEN"}})["result"], false);
    // sync takes a boolean, so the number 0 is refused with 1.
    EXPECT_EQ(Ask("CLIENT_REQ_PAUSE_RESTARTSYNC", {{"sync", 0}})["result"], 1);
    // A string page makes the bind list fail, and a numeric address is refused.
    EXPECT_EQ(Ask("CLIENT_REQ_BINDLIST", {{"page", "1"}, {"num", 8}})["result"], "fail");
    EXPECT_EQ(Ask("CLIENT_REQ_SETIP", {{"Content", 12}})["result"], false);
}
