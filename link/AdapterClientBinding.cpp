// Requests about the accounts bound to the device, repair reports and the
// remote-support session.
#include "link/AdapterClient.h"
#include "link/JsonNumber.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// Sent as "client" by the bind list, admin info, set, logout and unbind requests; the bind verify
// request leaves it out.
constexpr const char* kDeviceClient = "kddevice";

// Keys of a repair report, in the order they are copied into the request.
constexpr const char* kRepairKeys[]
    = {"kdclient", "uuid", "brand", "model", "class1", "class2", "producer", "agent", "name", "phone",
        "company", "address", "email", "content", "receiverphone", "attachments", "manufacturingCode"};

} // namespace

// Sends m_uuid as it stands, empty until an earlier reply filled it; the request carries no time
// stamp.
std::string AdapterClient::CLIENT_REQ_BINDLIST(int page, int num)
{
    return TextRequest(Needs::AdapterAndCnc, "CLIENT_REQ_BINDLIST",
        {{"uuid", m_uuid}, {"page", page}, {"num", num}, {"client", kDeviceClient}}, Stamped::No,
        "ADAPTER_REP_BINDLIST");
}

bool AdapterClient::CLIENT_REQ_ADMININFO(std::string& replyText)
{
    bool success = false;
    Request(Needs::AdapterAndCnc, "CLIENT_REQ_ADMININFO", {{"uuid", m_uuid}, {"client", kDeviceClient}},
        Stamped::No, "ADAPTER_REP_ADMININFO", [&](json& reply, const std::string& text) {
            // Set before "result" is examined, so a matching reply with a bad "result" still hands
            // back its text while returning false.
            replyText = text;
            const json& result = reply["result"];
            // A missing or non-string "result" counts as failure instead of throwing.
            success = result.is_string() && result.get<std::string>() == "success";
        });
    return success;
}

// Each field is type-checked before it is read, so an out-argument changes only when its field is
// present with the right type; success needs "result" to be exactly the string "success".
bool AdapterClient::BindRequest(
    std::string_view id, json fields, std::string_view replyId, std::string& message, int& errorno)
{
    bool success = false;
    Request(Needs::AdapterAndCnc, id, std::move(fields), Stamped::No, replyId,
        [&](json& reply, const std::string&) {
            if (const json& result = reply["result"]; result.is_string()) {
                success = result.get<std::string>() == "success";
            }
            if (const json& number = reply["errorno"]; IsIntegralNumber(number)) {
                errorno = ToInt32(number); // 1011.0 counts as 1011
            }
            if (const json& text = reply["message"]; text.is_string()) {
                message = text.get<std::string>();
            }
        });
    return success;
}

bool AdapterClient::CLIENT_REQ_SETBIND(
    const std::string& adminAccount, const std::string& password, std::string& message, int& errorno)
{
    return BindRequest("CLIENT_REQ_SETBIND",
        {{"uuid", m_uuid}, {"AdminAccount", adminAccount}, {"password", password}, {"client", kDeviceClient}},
        "ADAPTER_REP_SETBIND", message, errorno);
}

bool AdapterClient::CLIENT_REQ_LOGOUTBIND(
    const std::string& adminAccount, const std::string& password, std::string& message, int& errorno)
{
    return BindRequest("CLIENT_REQ_LOGOUTBIND",
        {{"uuid", m_uuid}, {"AdminAccount", adminAccount}, {"password", password}, {"client", kDeviceClient}},
        "ADAPTER_REP_LOGOUTBIND", message, errorno);
}

bool AdapterClient::CLIENT_REQ_UNBIND(const std::string& adminAccount, const std::string& password,
    const std::string& account, std::string& message, int& errorno)
{
    return BindRequest("CLIENT_REQ_UNBIND",
        {{"uuid", m_uuid}, {"AdminAccount", adminAccount}, {"password", password}, {"account", account},
            {"client", kDeviceClient}},
        "ADAPTER_REP_UNBIND", message, errorno);
}

bool AdapterClient::CLIENT_REQ_BINDVERIFY(
    const std::string& username, const std::string& password, std::string& message, int& errorno)
{
    // Sends "username" instead of "AdminAccount", has no "client" field and expects a reply type
    // with the ADP_ prefix.
    return BindRequest("CLIENT_REQ_BINDVERIFY",
        {{"uuid", m_uuid}, {"username", username}, {"password", password}}, "ADP_REP_BINDVERIFY", message,
        errorno);
}

std::string AdapterClient::CLIENT_REQ_REPAIR(const json& report)
{
    json fields = json::object();
    for (const char* key : kRepairKeys) {
        // Copies exactly the keys in kRepairKeys: a key missing from the report, or a report that
        // is not an object, is sent as null, and extra keys are dropped.
        fields[key] = report.is_object() && report.contains(key) ? report.at(key) : json();
    }
    std::string rid;
    Request(Needs::AdapterAndCnc, "CLIENT_REQ_REPAIR", std::move(fields), Stamped::No, "ADAPTER_REP_REPAIR",
        [&](json& reply, const std::string&) { rid = reply["rid"].get<std::string>(); });
    return rid;
}

bool AdapterClient::CLIENT_REQ_REPAIRPICTURE(const std::string& path, std::string& bucketName,
    std::string& fileName, std::string& fileMd5, int& size, int& resultCode)
{
    // Fields are read in order; a mistyped one stops the reading, leaving earlier out-arguments
    // updated and later ones unchanged, yet the call returns true because the reply matched.
    return Request(Needs::AdapterAndCnc, "CLIENT_REQ_REPAIRPICTURE", {{"Path", path}}, Stamped::Yes,
        "ADAPTER_REP_REPAIRPICTURE", [&](json& reply, const std::string&) {
            bucketName = reply["Bucketname"].get<std::string>();
            fileName = reply["Filename"].get<std::string>();
            fileMd5 = reply["filemd5_"].get<std::string>();
            size = ToInt32(reply["Size"]);
            resultCode = ToInt32(reply["ResultCode"]);
        });
}

std::string AdapterClient::CLIENT_REQ_REPIRELIST(int page, int num, const std::string& uuid)
{
    // The records page is handed on as it came; its reader checks it.
    return Send(Needs::AdapterAndCnc, "CLIENT_REQ_REPIRELIST",
        {{"uuid", uuid}, {"page", std::to_string(page)}, {"num", std::to_string(num)}}, Stamped::No)
        .value_or(std::string());
}

FastCodeResult AdapterClient::ADAPTERUI_REQ_FASTCODE()
{
    // Starts as the initial record, which is what comes back on failure; a partial read keeps the
    // fields set before the error.
    FastCodeResult result;
    // Needs only the adapter, not the CNC, unlike the bind and repair requests.
    Request(Needs::Adapter, "ADAPTERUI_REQ_FASTCODE", json::object(), Stamped::Yes, "ADAPTER_REP_FASTCODE",
        [&](json& reply, const std::string&) {
            result.status = ToInt32(reply["status"]);
            result.key = reply["key"].get<std::string>();
            result.fastcode = reply["fastcode"].get<std::string>();
        });
    return result;
}

int AdapterClient::ADAPTERUI_REQ_UPDATEFASTCODE(const std::string& password)
{
    // -1 stays when the request fails, the reply does not match or "result" does not convert to a
    // 32-bit int.
    int result = -1;
    Request(Needs::Adapter, "ADAPTERUI_REQ_UPDATEFASTCODE", {{"password", password}}, Stamped::No,
        "ADAPTERUI_REP_UPDATEFASTCODE",
        [&](json& reply, const std::string&) { result = ToInt32(reply["result"]); });
    return result;
}

int AdapterClient::ADAPTERUI_REQ_STOPREMOTESUPPORT(const std::string& command)
{
    int result = -1;
    // Same -1 rule as the password update, but the expected reply type has the ADAPTER_ prefix,
    // not ADAPTERUI_.
    Request(Needs::Adapter, "ADAPTERUI_REQ_STOPREMOTESUPPORT", {{"Command", command}}, Stamped::No,
        "ADAPTER_REP_STOPREMOTESUPPORT",
        [&](json& reply, const std::string&) { result = ToInt32(reply["result"]); });
    return result;
}
