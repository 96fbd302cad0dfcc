/*
 * Table-driven tests for every AdapterClient operation. Each OperationCase holds the request ID,
 * which processes must run, whether the request is timestamped, the fields it must carry, a reply,
 * and a call that renders the operation's result and out-arguments with Show as "a|b|c", together
 * with the expected text for that reply and for failure. RunCall builds a FakeAdapter,
 * FakeProcesses and a client for one call and gathers the result, the requests received and the
 * printed output. AdapterOperations runs five checks on each case; IntegerFields reuses selected
 * cases with one integer reply field replaced.
 */
#include "FakeAdapter.h"
#include "link/AdapterClient.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

using nlohmann::json;

namespace {

// Only AdapterAndCnc makes a difference: it is the one kind expected to fail unsent when no CNC
// process runs.
enum class Needs { Adapter, AdapterAndCnc, ChannelOnly };

std::string Part(bool value)
{
    // Booleans are shown as true/false rather than 1/0.
    return value ? "true" : "false";
}
std::string Part(int value)
{
    return std::to_string(value);
}
// A separate int64_t overload, so values such as 5000000000 are shown in full.
std::string Part(int64_t value)
{
    return std::to_string(value);
}
std::string Part(const std::string& value)
{
    return value;
}
std::string Part(const std::vector<std::string>& values)
{
    std::string joined;
    for (const std::string& value : values) {
        // Example: {"old", "a1", "a2"} gives "old,a1,a2"; an empty list gives "".
        joined += (joined.empty() ? "" : ",") + value;
    }
    return joined;
}

// The results and out-arguments of one call as "a|b|c".
template<typename... Values> std::string Show(const Values&... values)
{
    std::string shown;
    bool first = true;
    ((shown += (first ? "" : "|") + Part(values), first = false), ...);
    return shown;
}

// Where a case expects this, Expected substitutes the case's reply text, for operations that
// return the raw reply.
constexpr const char* kWholeReply = "<the reply text>";

struct OperationCase {
    const char* label;
    const char* id;
    Needs needs;
    // Whether the request must carry RequestTimeStamp.
    bool stamped;
    const char* fields; // the request's fields besides "ID" and "RequestTimeStamp"
    const char* reply;
    // Runs the operation and renders its result and out-arguments with Show.
    std::function<std::string(AdapterClient&)> call;
    const char* expected; // on this reply
    const char* failure; // when nothing is sent or the reply type differs
    // Only REPIRELIST sets this false: it returns its reply whatever the ID.
    bool checksReplyId = true;
};

std::string BindCall(AdapterClient& c, const char* which)
{
    // The presets "keep" and 7 show which out-arguments a reply overwrote.
    std::string message = "keep";
    int errorno = 7;
    bool ok = false;
    const std::string op = which;
    if (op == "SETBIND") {
        ok = c.CLIENT_REQ_SETBIND("admin", "pw", message, errorno);
    } else if (op == "LOGOUTBIND") {
        ok = c.CLIENT_REQ_LOGOUTBIND("admin", "pw", message, errorno);
    } else if (op == "UNBIND") {
        ok = c.CLIENT_REQ_UNBIND("admin", "pw", "13800000000", message, errorno);
    } else {
        // Any other name runs BINDVERIFY.
        ok = c.CLIENT_REQ_BINDVERIFY("user", "pw", message, errorno);
    }
    return Show(ok, message, errorno);
}

std::string AlarmsCall(AdapterClient& c)
{
    // The preset "old" stays first, because the reply's alarms are appended after it.
    std::vector<std::string> alarms {"old"};
    const bool ok = c.CLIENT_REQ_ALARMS(alarms);
    return Show(ok, alarms);
}

std::string InitModeCall(AdapterClient& c)
{
    const bool ok = c.CLIENT_REQ_INITMODE();
    // initMode and connected are read after the call; "Connect" as the text "true" leaves
    // connected false.
    return Show(ok, c.initMode(), c.connected());
}

// The cases also pin edge readings: a Content of 1e20 gives -1; result "true" as text is false;
// PAUSE_RESTARTSYNC counts 0 as success and 1 as failure; errorno 1011.0 is read as 1011; errorno
// "0" and message 5 leave the out-arguments at their presets while the call still succeeds;
// BINDVERIFY's reply ID is ADP_REP_BINDVERIFY.
const OperationCase kCases[] = {
    {"READ", "CLIENT_REQ_READ", Needs::AdapterAndCnc, true, R"({"Items":[{"key":"uuid"},{"key":"vercode"}]})",
        R"({"ID":"ADAPTER_REP_READ","Items":[{"value":"U1"},{"value":"V9"}]})",
        [](AdapterClient& c) {
            // The uuid and code come from the first and second Items values, in the order the keys
            // were requested.
            const bool ok = c.CLIENT_REQ_READ();
            return Show(ok, c.uuid(), c.verificationCode());
        },
        "true|U1|V9", "false||"},
    {"CONFIG", "CLIENT_REQ_CONFIG", Needs::Adapter, true, "{}",
        R"({"ID":"ADAPTER_REP_CONFIG","Items":[{"Value":"open_outernet"}]})",
        [](AdapterClient& c) {
            // configValue comes from the first element's "Value".
            const bool ok = c.CLIENT_REQ_CONFIG();
            return Show(ok, c.configValue());
        },
        "true|open_outernet", "false|"},
    {"BACKUP", "CLIENT_REQ_BACKUP", Needs::AdapterAndCnc, true, R"({"MODE":"READ","MODE_NOW":""})",
        R"({"ID":"ADAPTER_REP_OPENBACKUP","Items":[{"Value":"TRUE"},{"ERRORINFO":"none"}]})",
        [](AdapterClient& c) {
            // The second Items element's ERRORINFO fills modeNow; the request always sends
            // MODE_NOW as "".
            std::string modeNow;
            const bool ok = c.CLIENT_REQ_BACKUP("READ", modeNow);
            return Show(ok, c.backupValue(), modeNow);
        },
        "true|TRUE|none", "false||"},
    {"INITMODE", "CLIENT_REQ_INITMODE", Needs::Adapter, true, "{}",
        R"({"ID":"ADAPTER_REP_INITMODE","Items":[{"Value":"ALL"}],"Connect":true})", InitModeCall,
        "true|ALL|true", "false||false"},
    {"INITMODE_ConnectAsText", "CLIENT_REQ_INITMODE", Needs::Adapter, true, "{}",
        R"({"ID":"ADAPTER_REP_INITMODE","Items":[{"Value":"mtc"}],"Connect":"true"})", InitModeCall,
        "true|mtc|false", "false||false"},
    {"DEVICEINFOLOCAL", "CLIENT_REQ_DEVICEINFOLOCAL", Needs::AdapterAndCnc, true, "{}",
        R"({"ID":"ADAPTER_REP_DEVICEINFOLOCAL","uuid":"U2"})",
        [](AdapterClient& c) {
            // uuid is read from the top level of this reply, not from Items.
            const bool ok = c.CLIENT_REQ_DEVICEINFOLOCAL();
            return Show(ok, c.uuid());
        },
        "true|U2", "false|"},
    {"ALARMS", "CLIENT_REQ_ALARMS", Needs::AdapterAndCnc, true, R"({"size":5})",
        R"({"ID":"ADAPTER_REP_ALARMS","alarms":["a1","a2"]})", AlarmsCall, "true|old,a1,a2", "false|old"},
    {"ALARMS_NotAList", "CLIENT_REQ_ALARMS", Needs::AdapterAndCnc, true, R"({"size":5})",
        R"({"ID":"ADAPTER_REP_ALARMS","alarms":"a1"})", AlarmsCall, "true|old", "false|old"},
    {"VERSIONLANGUAGE", "CLIENT_REQ_VERSIONLANGUAGE", Needs::Adapter, false, "{}",
        R"({"ID":"ADAPTER_REP_VERSIONLANGUAGE","cncversion":"PX20","language":"English"})",
        [](AdapterClient& c) {
            const bool ok = c.CLIENT_REQ_VERSIONLANGUAGE();
            return Show(ok, c.cncVersion(), c.language());
        },
        "true|PX20|English", "false||"},
    {"CHANGEVERSIONLANGUAGE", "CLIENT_REQ_CHANGEVERSIONLANGUAGE", Needs::ChannelOnly, false,
        R"({"cncversion":"PX10","language":"Chinese"})",
        R"({"ID":"ADAPTER_REP_CHANGEVERSIONLANGUAGE","result":"success"})",
        [](AdapterClient& c) {
            // Only cncversion and language are forwarded, so "x" is dropped; the result text is
            // returned, or "" on failure.
            return c.CLIENT_REQ_CHANGEVERSIONLANGUAGE(
                {{"cncversion", "PX10"}, {"language", "Chinese"}, {"x", 1}});
        },
        "success", ""},
    {"MTCANDOPCUASTATUS", "UI_REQ_MTCANDOPCUASTATUS", Needs::AdapterAndCnc, true, "{}",
        R"({"ID":"ADAPTER_REP_MTCANDOPCUASTATUS","Items":[{"value":true},{"value":3},{"value":true}]})",
        [](AdapterClient& c) {
            // The three Items values fill running, number and OPC UA running in that order;
            // failure gives false, 0 and false.
            const bool ok = c.UI_REQ_MTCANDOPCUASTATUS();
            return Show(ok, c.mtcRunning(), c.mtcNumber(), c.opcUaRunning());
        },
        "true|true|3|true", "false|false|0|false"},
    {"MTCSERVER", "CLIENT_REQ_MTCSERVER", Needs::AdapterAndCnc, true, R"({"Operate":"open"})",
        R"({"ID":"ADAPTER_REP_MTCSERVER","result":true})",
        [](AdapterClient& c) { return Show(c.CLIENT_REQ_MTCSERVER("open")); }, "true", "false"},
    {"OPCUASERVER", "CLIENT_REQ_OPCUASERVER", Needs::AdapterAndCnc, true, R"({"Operate":"close"})",
        R"({"ID":"ADAPTER_REP_OPCUASERVER","result":true})",
        [](AdapterClient& c) { return Show(c.CLIENT_REQ_OPCUASERVER("close")); }, "true", "false"},
    {"BACKUPENABLE", "CLIENT_REQ_BACKUPENABLE", Needs::AdapterAndCnc, true, "{}",
        R"({"ID":"ADAPTER_REP_BACKUPENABLE","Status":"N"})",
        [](AdapterClient& c) {
            std::string status = "x";
            // status keeps its preset "x" on failure.
            const bool ok = c.CLIENT_REQ_BACKUPENABLE(status);
            return Show(ok, status);
        },
        "true|N", "false|x"},
    {"CHARTDATA", "ADAPTERUI_REQ_CHARTDATA", Needs::AdapterAndCnc, true, R"({"uuid":"U3"})",
        R"({"ID":"ADAPTER_REP_CHARTDATA","OEE":0.5})",
        [](AdapterClient& c) { return c.ADAPTERUI_REQ_CHARTDATA("U3"); }, kWholeReply, ""},
    {"SETIP", "CLIENT_REQ_SETIP", Needs::Adapter, true, R"({"Content":"cloud.example.com"})",
        R"({"ID":"ADAPTER_REP_SETIP","result":true})",
        [](AdapterClient& c) { return Show(c.CLIENT_REQ_SETIP("cloud.example.com")); }, "true", "false"},
    {"GETIP", "CLIENT_REQ_GETIP", Needs::Adapter, true, "{}",
        R"({"ID":"ADAPTER_REP_GETIP","Content":"10.1.2.3"})",
        [](AdapterClient& c) { return c.CLIENT_REQ_GETIP(); }, "10.1.2.3", ""},
    {"SETINTERVAL", "CLIENT_REQ_SETINTERVAL", Needs::Adapter, true, R"({"Content":30})",
        R"({"ID":"ADAPTER_REP_SETINTERVAL","result":true})",
        [](AdapterClient& c) { return Show(c.CLIENT_REQ_SETINTERVAL(30)); }, "true", "false"},
    {"GETINTERVAL", "CLIENT_REQ_GETINTERVAL", Needs::Adapter, true, "{}",
        R"({"ID":"ADAPTER_REP_GETINTERVAL","Content":0})",
        [](AdapterClient& c) { return Show(c.CLIENT_REQ_GETINTERVAL()); }, "0", "-1"},
    {"GETINTERVAL_TooLarge", "CLIENT_REQ_GETINTERVAL", Needs::Adapter, true, "{}",
        R"({"ID":"ADAPTER_REP_GETINTERVAL","Content":1e20})",
        [](AdapterClient& c) { return Show(c.CLIENT_REQ_GETINTERVAL()); }, "-1", "-1"},
    {"RESTARTADAPTER", "CLIENT_REQ_RESTARTADAPTER", Needs::Adapter, true, R"({"Content":2})",
        R"({"ID":"ADAPTER_REP_RESTARTADAPTER","result":true})",
        [](AdapterClient& c) { return Show(c.CLIENT_REQ_RESTARTADAPTER()); }, "true", "false"},
    {"GETDATAANALYZEONOFF", "CLIENT_REQ_GETDATAANALYZEONOFF", Needs::Adapter, true, R"({"uuid":""})",
        R"({"ID":"ADAPTER_REP_GETDATAANALYZEONOFF","result":true})",
        [](AdapterClient& c) {
            // dataAnalyzeOn takes the reply's boolean result.
            const bool ok = c.CLIENT_REQ_GETDATAANALYZEONOFF();
            return Show(ok, c.dataAnalyzeOn());
        },
        "true|true", "false|false"},
    {"SETDATAANALYZEONOFF", "CLIENT_REQ_SETDATAANALYZEONOFF", Needs::Adapter, true,
        R"({"uuid":"","Operate":true})", R"({"ID":"ADAPTER_REP_SETDATAANALYZEONOFF","result":true})",
        [](AdapterClient& c) { return Show(c.CLIENT_REQ_SETDATAANALYZEONOFF(true)); }, "true", "false"},
    {"SETDATAANALYZEONOFF_ResultNotBoolean", "CLIENT_REQ_SETDATAANALYZEONOFF", Needs::Adapter, true,
        R"({"uuid":"","Operate":false})", R"({"ID":"ADAPTER_REP_SETDATAANALYZEONOFF","result":"true"})",
        [](AdapterClient& c) { return Show(c.CLIENT_REQ_SETDATAANALYZEONOFF(false)); }, "false", "false"},
    {"BINDLIST", "CLIENT_REQ_BINDLIST", Needs::AdapterAndCnc, false,
        R"({"uuid":"","page":1,"num":10,"client":"kddevice"})", R"({"ID":"ADAPTER_REP_BINDLIST","allnum":0})",
        [](AdapterClient& c) { return c.CLIENT_REQ_BINDLIST(1, 10); }, kWholeReply, ""},
    {"ADMININFO", "CLIENT_REQ_ADMININFO", Needs::AdapterAndCnc, false, R"({"uuid":"","client":"kddevice"})",
        R"({"ID":"ADAPTER_REP_ADMININFO","result":"fail"})",
        [](AdapterClient& c) {
            std::string text;
            // A "fail" result gives false, but text still receives the whole reply.
            const bool ok = c.CLIENT_REQ_ADMININFO(text);
            return Show(ok, text);
        },
        R"(false|{"ID":"ADAPTER_REP_ADMININFO","result":"fail"})", "false|"},
    {"SETBIND_Refused", "CLIENT_REQ_SETBIND", Needs::AdapterAndCnc, false,
        R"({"uuid":"","AdminAccount":"admin","password":"pw","client":"kddevice"})",
        R"({"ID":"ADAPTER_REP_SETBIND","result":"fail","errorno":1011.0,"message":"wrong password"})",
        [](AdapterClient& c) { return BindCall(c, "SETBIND"); }, "false|wrong password|1011", "false|keep|7"},
    {"SETBIND_MistypedFieldsKeepOutArguments", "CLIENT_REQ_SETBIND", Needs::AdapterAndCnc, false,
        R"({"uuid":"","AdminAccount":"admin","password":"pw","client":"kddevice"})",
        R"({"ID":"ADAPTER_REP_SETBIND","result":"success","errorno":"0","message":5})",
        [](AdapterClient& c) { return BindCall(c, "SETBIND"); }, "true|keep|7", "false|keep|7"},
    {"LOGOUTBIND", "CLIENT_REQ_LOGOUTBIND", Needs::AdapterAndCnc, false,
        R"({"uuid":"","AdminAccount":"admin","password":"pw","client":"kddevice"})",
        R"({"ID":"ADAPTER_REP_LOGOUTBIND","result":"success","errorno":0,"message":"ok"})",
        [](AdapterClient& c) { return BindCall(c, "LOGOUTBIND"); }, "true|ok|0", "false|keep|7"},
    {"UNBIND", "CLIENT_REQ_UNBIND", Needs::AdapterAndCnc, false,
        R"({"uuid":"","AdminAccount":"admin","password":"pw","account":"13800000000","client":"kddevice"})",
        R"({"ID":"ADAPTER_REP_UNBIND","result":"success"})",
        [](AdapterClient& c) { return BindCall(c, "UNBIND"); }, "true|keep|7", "false|keep|7"},
    {"BINDVERIFY", "CLIENT_REQ_BINDVERIFY", Needs::AdapterAndCnc, false,
        R"({"uuid":"","username":"user","password":"pw"})",
        R"({"ID":"ADP_REP_BINDVERIFY","result":"success","errorno":0})",
        [](AdapterClient& c) { return BindCall(c, "BINDVERIFY"); }, "true|keep|0", "false|keep|7"},
    {"REPAIRPICTURE", "CLIENT_REQ_REPAIRPICTURE", Needs::AdapterAndCnc, true, R"({"Path":"/pics/a.png"})",
        R"({"ID":"ADAPTER_REP_REPAIRPICTURE","Bucketname":"b","Filename":"f","filemd5_":"m","Size":12,"ResultCode":0})",
        [](AdapterClient& c) {
            std::string bucket, file, md5;
            // The presets -5 and -6 show that failure leaves size and code untouched; the md5 is
            // read from "filemd5_".
            int size = -5, code = -6;
            const bool ok = c.CLIENT_REQ_REPAIRPICTURE("/pics/a.png", bucket, file, md5, size, code);
            return Show(ok, bucket, file, md5, size, code);
        },
        "true|b|f|m|12|0", "false||||-5|-6"},
    {"REPIRELIST", "CLIENT_REQ_REPIRELIST", Needs::AdapterAndCnc, false,
        R"({"uuid":"U9","page":"1","num":"5"})", R"({"ID":"ANYTHING","records":[]})",
        [](AdapterClient& c) { return c.CLIENT_REQ_REPIRELIST(1, 5, "U9"); }, kWholeReply, "", false},
    {"FASTCODE", "ADAPTERUI_REQ_FASTCODE", Needs::Adapter, true, "{}",
        R"({"ID":"ADAPTER_REP_FASTCODE","status":0,"key":"k1","fastcode":"123456"})",
        [](AdapterClient& c) {
            // A status of -1 marks failure, with key and fastcode empty.
            const FastCodeResult r = c.ADAPTERUI_REQ_FASTCODE();
            return Show(r.status, r.key, r.fastcode);
        },
        "0|k1|123456", "-1||"},
    {"UPDATEFASTCODE", "ADAPTERUI_REQ_UPDATEFASTCODE", Needs::Adapter, false, R"({"password":"4821"})",
        R"({"ID":"ADAPTERUI_REP_UPDATEFASTCODE","result":0})",
        [](AdapterClient& c) { return Show(c.ADAPTERUI_REQ_UPDATEFASTCODE("4821")); }, "0", "-1"},
    {"STOPREMOTESUPPORT", "ADAPTERUI_REQ_STOPREMOTESUPPORT", Needs::Adapter, false, R"({"Command":"stop"})",
        R"({"ID":"ADAPTER_REP_STOPREMOTESUPPORT","result":1})",
        [](AdapterClient& c) { return Show(c.ADAPTERUI_REQ_STOPREMOTESUPPORT("stop")); }, "1", "-1"},
    {"PANSTATE", "CLIENT_REQ_PANSTATE", Needs::Adapter, true, R"({"uuid":""})",
        R"({"ID":"ADAPTER_REP_PANSTATE","PanState":true,"PanType":"Cloud"})",
        [](AdapterClient& c) {
            bool state = false;
            std::string type;
            // PanType also becomes the client's driveState.
            const bool ok = c.CLIENT_REQ_PANSTATE(state, type);
            return Show(ok, state, type, c.driveState());
        },
        "true|true|Cloud|Cloud", "false|false||"},
    {"PANENABLE", "CLIENT_REQ_PANENABLE", Needs::Adapter, true,
        R"({"uuid":"","Operate":"open","Type":"Cloud"})", R"({"ID":"ADAPTER_REP_PANENABLE","result":true})",
        [](AdapterClient& c) {
            // The Type sent becomes driveState when the reply's result is true.
            const bool ok = c.CLIENT_REQ_PANENABLE("open", "Cloud");
            return Show(ok, c.driveState());
        },
        "true|Cloud", "false|"},
    {"PANACCOUNTINFO", "CLIENT_REQ_PANACCOUNTINFO", Needs::AdapterAndCnc, true, R"({"uuid":""})",
        R"({"ID":"ADAPTER_REP_PANACCOUNTINFO","total":5000000000,"usage":5})",
        [](AdapterClient& c) {
            // 5000000000 does not fit in 32 bits, so total must come back whole through the
            // int64_t out-argument.
            int64_t total = -1, usage = -1;
            const bool ok = c.CLIENT_REQ_PANACCOUNTINFO(total, usage);
            return Show(ok, total, usage);
        },
        "true|5000000000|5", "false|-1|-1"},
    {"SYNCNOW", "CLIENT_REQ_SYNCNOW", Needs::AdapterAndCnc, true, R"({"uuid":""})",
        R"({"ID":"ADAPTER_REP_SYNCNOW","result":true})",
        [](AdapterClient& c) { return Show(c.CLIENT_REQ_SYNCNOW()); }, "true", "false"},
    {"PAUSE_RESTARTSYNC_Zero", "CLIENT_REQ_PAUSE_RESTARTSYNC", Needs::AdapterAndCnc, true,
        R"({"uuid":"","sync":false})", R"({"ID":"ADAPTER_REP_PAUSE_RESTARTSYNC","result":0})",
        [](AdapterClient& c) { return Show(c.CLIENT_REQ_PAUSE_RESTARTSYNC(false)); }, "true", "false"},
    {"PAUSE_RESTARTSYNC_One", "CLIENT_REQ_PAUSE_RESTARTSYNC", Needs::AdapterAndCnc, true,
        R"({"uuid":"","sync":true})", R"({"ID":"ADAPTER_REP_PAUSE_RESTARTSYNC","result":1})",
        [](AdapterClient& c) { return Show(c.CLIENT_REQ_PAUSE_RESTARTSYNC(true)); }, "false", "false"},
    {"MODIFYSYNCPATH", "CLIENT_REQ_MODIFYSYNCPATH", Needs::AdapterAndCnc, true,
        R"({"uuid":"","folderid":"f1","path":"/cnc/新","clone":true})",
        R"({"ID":"ADAPTER_REP_MODIFYSYNCPATH","result":false,"error":"busy"})",
        [](AdapterClient& c) {
            std::string error = "old";
            // A non-ASCII path is sent as raw UTF-8 together with clone true; the reply's error
            // replaces "old" only when a reply is read.
            const bool ok = c.CLIENT_REQ_MODIFYSYNCPATH("f1", "/cnc/新", error);
            return Show(ok, error);
        },
        "false|busy", "false|old"},
    {"UNSYNCSINGLE", "CLIENT_REQ_UNSYNCSINGLE", Needs::AdapterAndCnc, true, R"({"uuid":"","folderid":"f1"})",
        R"({"ID":"ADAPTER_REP_UNSYNCSINGLE","result":true})",
        [](AdapterClient& c) { return Show(c.CLIENT_REQ_UNSYNCSINGLE("f1")); }, "true", "false"},
    {"PANDELETE", "CLIENT_REQ_PANDELETE", Needs::AdapterAndCnc, true, R"({"uuid":"","repoid":"r1"})",
        R"({"ID":"ADAPTER_REP_PANDELETE","result":true})",
        [](AdapterClient& c) { return Show(c.CLIENT_REQ_PANDELETE("r1")); }, "true", "false"},
    {"ADDFOLDER", "CLIENT_REQ_ADDFOLDER", Needs::AdapterAndCnc, true,
        R"({"uuid":"","name":"progs","path":"/p"})",
        R"({"ID":"ADAPTER_REP_ADDFOLDER","result":true,"error":""})",
        [](AdapterClient& c) {
            std::string error = "old";
            // A success whose error is "" clears the preset "old".
            const bool ok = c.CLIENT_REQ_ADDFOLDER("progs", "/p", error);
            return Show(ok, error);
        },
        "true|", "false|old"},
    {"PANLOG", "CLIENT_REQ_PANLOG", Needs::AdapterAndCnc, true, "{}",
        R"({"ID":"ADAPTER_REP_PANLOG","Items":[]})", [](AdapterClient& c) { return c.CLIENT_REQ_PANLOG(); },
        kWholeReply, ""},
    {"PANALLSYNCSTATE", "CLIENT_REQ_PANALLSYNCSTATE", Needs::AdapterAndCnc, true, "{}",
        R"({"ID":"ADAPTER_REP_PANALLSYNCSTATE","result":"syncing"})",
        [](AdapterClient& c) { return c.CLIENT_REQ_PANALLSYNCSTATE(); }, "syncing", "idle"},
    {"PANCLOUDLOCALLIST", "CLIENT_REQ_PANCLOUDLOCALLIST", Needs::AdapterAndCnc, false, R"({"uuid":""})",
        R"({"ID":"ADAPTER_REP_PANCLOUDLOCALLIST","Items":[]})",
        [](AdapterClient& c) { return c.CLIENT_REQ_PANCLOUDLOCALLIST(); }, kWholeReply, ""},
    {"SYNCSTATE", "CLIENT_REQ_SYNCSTATE", Needs::AdapterAndCnc, true, R"({"uuid":""})",
        R"({"ID":"ADAPTER_REP_SYNCSTATE","state":true})",
        [](AdapterClient& c) { return Show(c.CLIENT_REQ_SYNCSTATE()); }, "true", "false"},
};

// GoogleTest finds this through argument-dependent lookup and prints a case by its label in
// failure messages.
void PrintTo(const OperationCase& c, std::ostream* out)
{
    *out << c.label;
}

std::string Expected(const OperationCase& c)
{
    // Compared by content; cases that return the raw reply expect exactly the reply text.
    return c.expected == std::string(kWholeReply) ? c.reply : c.expected;
}

struct Outcome {
    std::string result;
    // In the order sent, as the FakeAdapter recorded them.
    std::vector<std::string> requests; // as the adapter received them
    std::string output; // written to standard output
};

// Runs `call` against an adapter answering `reply` while the processes
// `running` run.
Outcome RunCall(const std::function<std::string(AdapterClient&)>& call,
    std::initializer_list<std::string> running, const std::string& reply)
{
    // reply is captured by reference, and it outlives the call.
    FakeAdapter adapter([&](const std::string&) { return reply; });
    // The names listed here are the processes the client sees as running.
    FakeProcesses processes(running);
    AdapterClient client(processes.Options(adapter));
    // Capture covers only the call, so output holds exactly what the operation printed.
    testing::internal::CaptureStdout();
    std::string result = call(client);
    std::string output = testing::internal::GetCapturedStdout();
    // The requests are taken before adapter goes out of scope.
    return {std::move(result), adapter.requests(), std::move(output)};
}

class AdapterOperations : public testing::TestWithParam<OperationCase> {
protected:
    // Runs the case's call against an adapter answering `reply`; returns the
    // call's result and the requests the adapter received.
    std::pair<std::string, std::vector<std::string>> RunWith(
        std::initializer_list<std::string> running, const std::string& reply)
    {
        // Printed output is dropped here; IntegerFields uses RunCall directly to see it.
        Outcome outcome = RunCall(GetParam().call, running, reply);
        return {std::move(outcome.result), std::move(outcome.requests)};
    }
};

// The integer field of the reply each of these operations reads (a JSON
// pointer), by case label.
struct IntegerField {
    const char* label;
    // A JSON Pointer into the reply, e.g. "/Items/1/value" is the second Items element's value.
    const char* pointer;
};

// Each label must name a case in kCases, or CaseLabelled throws.
const IntegerField kIntegerFields[] = {
    {"MTCANDOPCUASTATUS", "/Items/1/value"},
    {"SETBIND_Refused", "/errorno"},
    {"REPAIRPICTURE", "/ResultCode"},
    {"FASTCODE", "/status"},
    {"UPDATEFASTCODE", "/result"},
    {"STOPREMOTESUPPORT", "/result"},
    {"PANACCOUNTINFO", "/usage"},
    {"PAUSE_RESTARTSYNC_Zero", "/result"},
    {"GETINTERVAL", "/Content"},
};

void PrintTo(const IntegerField& field, std::ostream* out)
{
    *out << field.label;
}

const OperationCase& CaseLabelled(const std::string& label)
{
    for (const OperationCase& c : kCases) {
        if (label == c.label) {
            return c;
        }
    }
    // A mislabelled entry makes its test fail with this message rather than pass without testing
    // anything.
    throw std::invalid_argument("no operation case " + label);
}

class IntegerFields : public testing::TestWithParam<IntegerField> { };

} // namespace

TEST_P(AdapterOperations, SendsItsFieldsAndReadsTheReply)
{
    const OperationCase& c = GetParam();
    // Both the adapter and a CNC process run, so every case must send.
    const auto [result, requests] = RunWith({"KdCloudAdapter.exe", "Corvane.exe"}, c.reply);
    EXPECT_EQ(result, Expected(c));
    // Exactly one request per call; a retry or a second request fails here.
    ASSERT_EQ(requests.size(), 1u);
    json sent = json::parse(requests[0]);
    EXPECT_EQ(sent["ID"], c.id);
    EXPECT_EQ(sent.contains("RequestTimeStamp"), c.stamped);
    // After ID and the timestamp are removed, the remaining fields must equal the case's fields
    // exactly: any missing or extra key fails, while key order does not matter.
    sent.erase("ID");
    sent.erase("RequestTimeStamp");
    EXPECT_EQ(sent, json::parse(c.fields));
}

TEST_P(AdapterOperations, ReplyOfAnotherTypeGivesTheFailureValue)
{
    const OperationCase& c = GetParam();
    json reply = json::parse(c.reply);
    // Only the ID changes, so a failure can come only from the check of the reply's type.
    reply["ID"] = "ADAPTER_REP_INITMODE_OTHER";
    // The repair records page is handed on whatever its type.
    const std::string expected = c.checksReplyId ? c.failure : reply.dump();
    EXPECT_EQ(RunWith({"KdCloudAdapter.exe", "Corvane.exe"}, reply.dump()).first, expected);
}

TEST_P(AdapterOperations, SendsNothingWithoutTheAdapter)
{
    const OperationCase& c = GetParam();
    // No adapter name runs, so every case must return its failure value without sending.
    const auto [result, requests] = RunWith({"Corvane.exe", "DeVaziru.exe"}, c.reply);
    EXPECT_EQ(result, c.failure);
    EXPECT_TRUE(requests.empty());
}

TEST_P(AdapterOperations, CncSoftwareIsRequiredOnlyWhereTheRequestActsOnTheMachine)
{
    const OperationCase& c = GetParam();
    // Only ZuZorodid.exe runs: cases that need CNC software must fail unsent, and the others must
    // send once and read the reply.
    const auto [result, requests] = RunWith({"ZuZorodid.exe"}, c.reply);
    if (c.needs == Needs::AdapterAndCnc) {
        EXPECT_EQ(result, c.failure);
        EXPECT_TRUE(requests.empty());
    } else {
        EXPECT_EQ(result, Expected(c));
        EXPECT_EQ(requests.size(), 1u);
    }
}

TEST_P(AdapterOperations, EitherCncProcessWillDo)
{
    const OperationCase& c = GetParam();
    // DeVaziru.exe in place of Corvane.exe gives the same results.
    EXPECT_EQ(RunWith({"KdCloudAdapter.exe", "DeVaziru.exe"}, c.reply).first, Expected(c));
}

// A boolean or a number with a fraction where the reply should hold an integer
// is read like a text there: a wrong type, whose failure the operation
// reports as for any other mistyped field.
TEST_P(IntegerFields, BooleansAndFractionsAreAWrongType)
{
    const OperationCase& c = CaseLabelled(GetParam().label);
    const auto runWith = [&](const json& value) {
        json reply = json::parse(c.reply);
        // Example: for SETBIND_Refused the pointer /errorno replaces 1011.0 with the given value.
        reply[json::json_pointer(GetParam().pointer)] = value;
        return RunCall(c.call, {"KdCloudAdapter.exe", "Corvane.exe"}, reply.dump());
    };
    // The text "5" is the wrong type to compare against; the assertion proves the field affects
    // the result at all.
    const Outcome wrongType = runWith("5");
    ASSERT_NE(wrongType.result, Expected(c)) << "the field must matter to the result";
    // Whether the operation prints a type_error for a mistyped field differs by operation, so it
    // is taken from the text case.
    const bool reportsWrongType = wrongType.output.find("type_error") != std::string::npos;
    // Booleans and numbers with a fraction must give the same result and the same reporting as the
    // text.
    for (const json& value : {json(true), json(false), json(2.5), json(-0.5)}) {
        const Outcome outcome = runWith(value);
        EXPECT_EQ(outcome.result, wrongType.result) << value.dump();
        EXPECT_EQ(outcome.output.find("type_error") != std::string::npos, reportsWrongType) << value.dump();
    }
}

// Tests are named by label, so labels must be unique and contain only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(AllRequests, AdapterOperations, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<OperationCase>& info) { return std::string(info.param.label); });

INSTANTIATE_TEST_SUITE_P(IntegerReplyFields, IntegerFields, testing::ValuesIn(kIntegerFields),
    [](const testing::TestParamInfo<IntegerField>& info) { return std::string(info.param.label); });
