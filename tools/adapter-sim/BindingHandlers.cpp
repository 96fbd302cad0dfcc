/*
 * Serves the binding, repair and remote-support requests of the operator program. Each handler is
 * registered under a request name and its reply name, reads fields from the request JSON and
 * returns the reply object. Bind requests go to state.binds, whose error numbers Outcome turns
 * into result, errorno and message. Repair requests go to state.repairs, and remote-support
 * requests go to state.support, with notices pushed on the PushQueue when the support state
 * changes. The lambdas keep raw pointers to the state and the queue, so both must outlive the
 * dispatcher.
 */
#include "tools/adapter-sim/AdapterState.h"
#include "tools/adapter-sim/Notices.h"
#include "tools/adapter-sim/PushQueue.h"
#include "tools/adapter-sim/RequestDispatcher.h"
#include "tools/adapter-sim/RequestFields.h"
#include "tools/adapter-sim/RequestHandlers.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

using nlohmann::json;
using namespace RequestFields;

namespace {

constexpr int kDeviceUnknown = 22;
constexpr int kServerError = 1002;
// Results of a picture upload the repair form knows.
constexpr int kUploadOk = 0;
constexpr int kUploadFailed = 1079;
constexpr int kUploadTooLarge = 1090;
// This is 5 MiB, or 5242880 bytes; a file of exactly that size is still accepted.
constexpr uintmax_t kUploadLimit = 5 * 1024 * 1024;

std::string CloudMessage(int errorno)
{
    switch (errorno) {
    case BindRegistry::kOk:
        return "";
    case kDeviceUnknown:
        return "Device ID no find";
    case BindRegistry::kPasswordError:
        return "Password error";
    case BindRegistry::kAccountMissing:
        return "Account does not exist";
    case BindRegistry::kNoAuthority:
        return "No authority";
    case BindRegistry::kAccountNotBound:
        return "The account don't add this device";
    // Any other number, kServerError included, falls back to the generic text.
    default:
        return "Server error";
    }
}

json Outcome(int errorno)
{
    return {{"result", errorno == 0 ? "success" : "fail"}, {"errorno", errorno},
        {"message", CloudMessage(errorno)}};
}

// A request for another device than this one. An empty id is taken as this
// device: the operator program may ask before it has read the id.
bool ForeignDevice(const json& request, const AdapterState& state)
{
    const std::string uuid = Text(request, "uuid");
    return !uuid.empty() && uuid != state.uuid;
}

json BindList(const json& request, const AdapterState& state)
{
    if (ForeignDevice(request, state)) {
        return Outcome(kDeviceUnknown);
    }
    auto page = Integer(request, "page");
    auto num = Integer(request, "num");
    // page must be at least 1 and num must be from 1 to 100; a missing or out-of-range value gives
    // kServerError, so num 150 fails while num 100 passes.
    if (!page || !num || *page < 1 || *num < 1 || *num > 100) {
        return Outcome(kServerError);
    }
    json reply = Outcome(BindRegistry::kOk);
    // update merges the page fields (allnum, kdcloudnum, adminuser, value) into the success reply;
    // these keys do not overlap result, errorno and message.
    reply.update(state.binds.Page(static_cast<int>(*page), static_cast<int>(*num)));
    return reply;
}

json RepairList(const json& request, const AdapterState& state)
{
    auto page = Integer(request, "page", true);
    auto num = Integer(request, "num", true);
    if (ForeignDevice(request, state)) {
        return Outcome(kDeviceUnknown);
    }
    if (!page || !num || *page < 1 || *num < 1 || *num > 100) {
        return Outcome(kServerError);
    }
    json reply = Outcome(BindRegistry::kOk);
    reply.update(state.repairs.Page(static_cast<int>(*page), static_cast<int>(*num), state.Now()));
    return reply;
}

json Repair(const json& request, AdapterState& state)
{
    // The cloud refuses a report without a problem text or for another device.
    const std::string content = Text(request, "content");
    // attachments may be absent, null or an array; only its type is checked, and its entries are
    // never read.
    bool attachmentsValid = !request.contains("attachments") || request["attachments"].is_array()
        || request["attachments"].is_null();
    if (content.empty() || ForeignDevice(request, state) || !attachmentsValid) {
        // A refusal carries the text "error" where the repair id would be.
        return {{"rid", "error"}};
    }
    return {{"rid", state.repairs.Add(content, state.Now())}};
}

// A content digest written as 32 hex digits, the way the cloud names stored
// files. Two independent 64-bit FNV-1a sums.
std::string Digest(std::istream& in)
{
    uint64_t first = 14695981039346656037ull;
    uint64_t second = 0x84222325cbf29ce4ull;
    char buffer[65536];
    // read fails on the last, short block, but gcount still holds its bytes, so the condition lets
    // that block through; the next call reads nothing and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        for (std::streamsize i = 0; i < in.gcount(); ++i) {
            unsigned char byte = static_cast<unsigned char>(buffer[i]);
            first = (first ^ byte) * 1099511628211ull;
            // The second sum starts from another offset and also mixes each byte with 0x5a, so its
            // half of the digest differs from the first.
            second = (second ^ byte ^ 0x5a) * 1099511628211ull;
        }
    }
    char text[40];
    // Two 16-digit hex numbers give 32 characters plus the terminator, which fits the 40-byte
    // buffer.
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(first),
        static_cast<unsigned long long>(second));
    return text;
}

json RepairPicture(const json& request, const AdapterState& state)
{
    json failed = {
        {"Bucketname", ""}, {"Filename", ""}, {"filemd5_", ""}, {"Size", 0}, {"ResultCode", kUploadFailed}};
    // The non-throwing filesystem overloads are used, so a missing or unreadable path ends in the
    // failed reply instead of an exception.
    std::error_code error;
    const std::filesystem::path path(Text(request, "Path"));
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
        return failed;
    }
    uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        return failed;
    }
    // An oversized file reports 1090 together with its real size. Every other failure reports 1079
    // and size 0.
    if (size > kUploadLimit) {
        failed["ResultCode"] = kUploadTooLarge;
        failed["Size"] = size;
        return failed;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return failed;
    }
    const std::string digest = Digest(file);
    // For "/tmp/a.jpg" the name becomes repair/<uuid>/<32 hex digits>.jpg, and filemd5_ carries
    // the same digest.
    return {{"Bucketname", "kdcloud-repair"},
        {"Filename", "repair/" + state.uuid + "/" + digest + path.extension().string()}, {"filemd5_", digest},
        {"Size", size}, {"ResultCode", kUploadOk}};
}

json FastCode(const AdapterState& state)
{
    const RemoteSupport& support = state.support;
    bool running = support.Running();
    // Password and fast code are shown only while support runs; otherwise both are empty strings
    // and only the status tells the state.
    return {{"status", support.Status(state.Now())}, {"key", running ? support.Password() : ""},
        {"fastcode", running ? support.FastCode() : ""}};
}

json StopRemoteSupport(const json& request, AdapterState& state, PushQueue& pushes)
{
    const std::string command = Text(request, "Command");
    // One reading of the clock serves both the notice and the status, so they describe the same
    // moment.
    auto now = state.Now();
    if (command == "get_current_listsize") {
        pushes.Push(Notices::ListSize(state.support.ConnectionCount(now), state.support.Status(now)));
        return {{"result", 0}};
    }
    if (command == "stop_support_plugin") {
        state.support.Stop();
        pushes.Push(Notices::SupportState("plugin_stoped", state.support, now));
        return {{"result", 0}};
    }
    // Any other command is refused with 1 and pushes nothing.
    return {{"result", 1}};
}

} // namespace

void RegisterBindingHandlers(RequestDispatcher& dispatcher, AdapterState& state, PushQueue& pushes)
{
    AdapterState* s = &state;
    PushQueue* p = &pushes;
    dispatcher.Add(
        "CLIENT_REQ_BINDLIST", "ADAPTER_REP_BINDLIST", [s](const json& r) { return BindList(r, *s); });
    dispatcher.Add("CLIENT_REQ_ADMININFO", "ADAPTER_REP_ADMININFO", [s](const json& r) {
        if (ForeignDevice(r, *s)) {
            return Outcome(kDeviceUnknown);
        }
        json reply = Outcome(BindRegistry::kOk);
        reply["adminuser"] = s->binds.AdminUser();
        return reply;
    });
    dispatcher.Add("CLIENT_REQ_SETBIND", "ADAPTER_REP_SETBIND", [s](const json& r) {
        // The device check comes first, so only a request for this device reaches the registry,
        // whose error number becomes the reply.
        return Outcome(ForeignDevice(r, *s)
                ? kDeviceUnknown
                : s->binds.SetAdmin(Text(r, "AdminAccount"), Text(r, "password")));
    });
    dispatcher.Add("CLIENT_REQ_LOGOUTBIND", "ADAPTER_REP_LOGOUTBIND", [s](const json& r) {
        return Outcome(ForeignDevice(r, *s)
                ? kDeviceUnknown
                : s->binds.LogoutAdmin(Text(r, "AdminAccount"), Text(r, "password")));
    });
    dispatcher.Add("CLIENT_REQ_UNBIND", "ADAPTER_REP_UNBIND", [s](const json& r) {
        return Outcome(ForeignDevice(r, *s)
                ? kDeviceUnknown
                : s->binds.Unbind(Text(r, "AdminAccount"), Text(r, "password"), Text(r, "account")));
    });
    dispatcher.Add("CLIENT_REQ_BINDVERIFY", "ADP_REP_BINDVERIFY", [s](const json& r) {
        return Outcome(ForeignDevice(r, *s) ? kDeviceUnknown
                                            : s->binds.Verify(Text(r, "username"), Text(r, "password")));
    });
    dispatcher.Add("CLIENT_REQ_REPAIR", "ADAPTER_REP_REPAIR", [s](const json& r) { return Repair(r, *s); });
    dispatcher.Add("CLIENT_REQ_REPAIRPICTURE", "ADAPTER_REP_REPAIRPICTURE",
        [s](const json& r) { return RepairPicture(r, *s); });
    dispatcher.Add(
        "CLIENT_REQ_REPIRELIST", "ADAPTER_REP_REPIRELIST", [s](const json& r) { return RepairList(r, *s); });
    dispatcher.Add(
        "ADAPTERUI_REQ_FASTCODE", "ADAPTER_REP_FASTCODE", [s](const json&) { return FastCode(*s); });
    dispatcher.Add("ADAPTERUI_REQ_UPDATEFASTCODE", "ADAPTERUI_REP_UPDATEFASTCODE", [s, p](const json& r) {
        auto now = s->Now();
        // A refused password answers 1 and pushes nothing. An accepted one pushes a plugin_started
        // notice built from the updated support state.
        if (!s->support.UpdatePassword(Text(r, "password"), now)) {
            return json {{"result", 1}};
        }
        p->Push(Notices::SupportState("plugin_started", s->support, now));
        return json {{"result", 0}};
    });
    dispatcher.Add("ADAPTERUI_REQ_STOPREMOTESUPPORT", "ADAPTER_REP_STOPREMOTESUPPORT",
        [s, p](const json& r) { return StopRemoteSupport(r, *s, *p); });
}
