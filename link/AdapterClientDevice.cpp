// Requests about the device, its data interfaces, the adapter's settings and
// the chart figures.
#include "link/AdapterClient.h"
#include "link/JsonNumber.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

// Asks for two items by key and reads the values back by position, the uuid from item 0 and the
// verification code from item 1, so the order of this Items array must match the reading below.
bool AdapterClient::CLIENT_REQ_READ()
{
    json fields;
    fields["Items"] = json::array({{{"key", "uuid"}}, {{"key", "vercode"}}});
    return Request(Needs::AdapterAndCnc, "CLIENT_REQ_READ", std::move(fields), Stamped::Yes,
        "ADAPTER_REP_READ", [this](json& reply, const std::string&) {
            // m_uuid is stored before the code is read, so a reply whose item 1 fails to convert
            // still leaves the new uuid in place.
            m_uuid = reply["Items"][0]["value"].get<std::string>();
            // A code the reply does not give as a text must not leave the
            // previous, perhaps expired, code looking like a fresh one.
            m_verificationCode.clear();
            m_verificationCode = reply["Items"][1]["value"].get<std::string>();
        });
}

bool AdapterClient::CLIENT_REQ_CONFIG()
{
    return Request(Needs::Adapter, "CLIENT_REQ_CONFIG", json::object(), Stamped::Yes, "ADAPTER_REP_CONFIG",
        [this](json& reply, const std::string&) {
            // The reply is not const, so a missing Value is inserted as null, and get<std::string>
            // then throws a type error.
            m_configValue = reply["Items"][0]["Value"].get<std::string>();
        });
}

bool AdapterClient::CLIENT_REQ_BACKUP(const std::string& mode, std::string& modeNow)
{
    // modeNow is both input and output. Its current text goes out as MODE_NOW, and once a reply is
    // handled it holds item 1's ERRORINFO, while m_backupValue gets item 0's Value.
    return Request(Needs::AdapterAndCnc, "CLIENT_REQ_BACKUP", {{"MODE", mode}, {"MODE_NOW", modeNow}},
        Stamped::Yes, "ADAPTER_REP_OPENBACKUP", [&](json& reply, const std::string&) {
            m_backupValue = reply["Items"][0]["Value"].get<std::string>();
            modeNow = reply["Items"][1]["ERRORINFO"].get<std::string>();
        });
}

bool AdapterClient::CLIENT_REQ_INITMODE()
{
    return Request(Needs::Adapter, "CLIENT_REQ_INITMODE", json::object(), Stamped::Yes,
        "ADAPTER_REP_INITMODE", [this](json& reply, const std::string&) {
            m_initMode = reply["Items"][0]["Value"].get<std::string>();
            // The reply is not const, so a missing Connect is inserted as null. A null or any
            // other non-boolean value gives m_connected false instead of a type error.
            const json& connect = reply["Connect"];
            m_connected = connect.is_boolean() && connect.get<bool>();
        });
}

bool AdapterClient::CLIENT_REQ_DEVICEINFOLOCAL()
{
    return Request(Needs::AdapterAndCnc, "CLIENT_REQ_DEVICEINFOLOCAL", json::object(), Stamped::Yes,
        "ADAPTER_REP_DEVICEINFOLOCAL",
        [this](json& reply, const std::string&) { m_uuid = reply["uuid"].get<std::string>(); });
}

bool AdapterClient::CLIENT_REQ_ALARMS(std::vector<std::string>& alarms)
{
    return Request(Needs::AdapterAndCnc, "CLIENT_REQ_ALARMS", {{"size", 5}}, Stamped::Yes,
        "ADAPTER_REP_ALARMS", [&](json& reply, const std::string&) {
            const json& list = reply["alarms"];
            // An absent or non-array alarms field adds nothing, and the handler returns normally.
            if (!list.is_array()) {
                return;
            }
            // Alarms are appended and the vector is never cleared here, so any entries the caller
            // passed in stay ahead of the new ones.
            for (const json& alarm : list) {
                alarms.push_back(alarm.get<std::string>());
            }
        });
}

bool AdapterClient::CLIENT_REQ_VERSIONLANGUAGE()
{
    return Request(Needs::Adapter, "CLIENT_REQ_VERSIONLANGUAGE", json::object(), Stamped::No,
        "ADAPTER_REP_VERSIONLANGUAGE", [this](json& reply, const std::string&) {
            m_cncVersion = reply["cncversion"].get<std::string>();
            m_language = reply["language"].get<std::string>();
        });
}

std::string AdapterClient::CLIENT_REQ_CHANGEVERSIONLANGUAGE(const json& settings)
{
    json fields = json::object();
    for (const char* key : {"cncversion", "language"}) {
        // Copies only these two keys, each as null when settings is not an object or lacks that
        // key. For example, {"language":"en","x":1} becomes {"cncversion":null,"language":"en"}.
        // at() is used because settings is const.
        fields[key] = settings.is_object() && settings.contains(key) ? settings.at(key) : json();
    }
    // Request's return value is dropped, so the empty string stands for every case in which the
    // handler did not fill in result.
    std::string result;
    // The channel still checks for the adapter; this request has no check of
    // its own because it runs before any window exists.
    Request(Needs::Nothing, "CLIENT_REQ_CHANGEVERSIONLANGUAGE", std::move(fields), Stamped::No,
        "ADAPTER_REP_CHANGEVERSIONLANGUAGE",
        [&](json& reply, const std::string&) { result = reply["result"].get<std::string>(); });
    return result;
}

bool AdapterClient::UI_REQ_MTCANDOPCUASTATUS()
{
    return Request(Needs::AdapterAndCnc, "UI_REQ_MTCANDOPCUASTATUS", json::object(), Stamped::Yes,
        "ADAPTER_REP_MTCANDOPCUASTATUS", [this](json& reply, const std::string&) {
            // The three items are read by position: the MTC running flag, the MTC number and the
            // OPC UA running flag.
            m_mtcRunning = reply["Items"][0]["value"].get<bool>();
            m_mtcNumber = ToInt32(reply["Items"][1]["value"]);
            m_opcUaRunning = reply["Items"][2]["value"].get<bool>();
        });
}

bool AdapterClient::CLIENT_REQ_MTCSERVER(const std::string& operate)
{
    return ResultRequest(
        Needs::AdapterAndCnc, "CLIENT_REQ_MTCSERVER", {{"Operate", operate}}, "ADAPTER_REP_MTCSERVER");
}

bool AdapterClient::CLIENT_REQ_OPCUASERVER(const std::string& operate)
{
    return ResultRequest(
        Needs::AdapterAndCnc, "CLIENT_REQ_OPCUASERVER", {{"Operate", operate}}, "ADAPTER_REP_OPCUASERVER");
}

bool AdapterClient::CLIENT_REQ_BACKUPENABLE(std::string& status)
{
    return Request(Needs::AdapterAndCnc, "CLIENT_REQ_BACKUPENABLE", json::object(), Stamped::Yes,
        "ADAPTER_REP_BACKUPENABLE",
        [&](json& reply, const std::string&) { status = reply["Status"].get<std::string>(); });
}

std::string AdapterClient::ADAPTERUI_REQ_CHARTDATA(const std::string& uuid)
{
    return TextRequest(Needs::AdapterAndCnc, "ADAPTERUI_REQ_CHARTDATA", {{"uuid", uuid}}, Stamped::Yes,
        "ADAPTER_REP_CHARTDATA");
}

bool AdapterClient::CLIENT_REQ_SETIP(const std::string& address)
{
    return ResultRequest(Needs::Adapter, "CLIENT_REQ_SETIP", {{"Content", address}}, "ADAPTER_REP_SETIP");
}

std::string AdapterClient::CLIENT_REQ_GETIP()
{
    // Stays empty when no reply was handled, because Request's return value is not checked.
    std::string address;
    Request(Needs::Adapter, "CLIENT_REQ_GETIP", json::object(), Stamped::Yes, "ADAPTER_REP_GETIP",
        [&](json& reply, const std::string&) { address = reply["Content"].get<std::string>(); });
    return address;
}

bool AdapterClient::CLIENT_REQ_SETINTERVAL(int period)
{
    return ResultRequest(
        Needs::Adapter, "CLIENT_REQ_SETINTERVAL", {{"Content", period}}, "ADAPTER_REP_SETINTERVAL");
}

int AdapterClient::CLIENT_REQ_GETINTERVAL()
{
    // -1 is what the caller gets when no reply set the period.
    int period = -1;
    Request(Needs::Adapter, "CLIENT_REQ_GETINTERVAL", json::object(), Stamped::Yes, "ADAPTER_REP_GETINTERVAL",
        [&](json& reply, const std::string&) { period = ToInt32(reply["Content"]); });
    return period;
}

bool AdapterClient::CLIENT_REQ_RESTARTADAPTER()
{
    return ResultRequest(
        Needs::Adapter, "CLIENT_REQ_RESTARTADAPTER", {{"Content", 2}}, "ADAPTER_REP_RESTARTADAPTER");
}

bool AdapterClient::CLIENT_REQ_GETDATAANALYZEONOFF()
{
    // Sends m_uuid as it stands. In this file CLIENT_REQ_READ and CLIENT_REQ_DEVICEINFOLOCAL set
    // it, so the uuid sent is the one the latest of them stored.
    return Request(Needs::Adapter, "CLIENT_REQ_GETDATAANALYZEONOFF", {{"uuid", m_uuid}}, Stamped::Yes,
        "ADAPTER_REP_GETDATAANALYZEONOFF", [this](json& reply, const std::string&) {
            // A result that is not boolean leaves m_dataAnalyzeOn at its earlier value. The
            // method's return value comes from Request, not from this flag.
            if (const json& result = reply["result"]; result.is_boolean()) {
                m_dataAnalyzeOn = result.get<bool>();
            }
        });
}

bool AdapterClient::CLIENT_REQ_SETDATAANALYZEONOFF(bool on)
{
    // Gives true only when the reply carries a boolean result of true. No reply, a failed request
    // or a non-boolean result all give false.
    bool result = false;
    Request(Needs::Adapter, "CLIENT_REQ_SETDATAANALYZEONOFF", {{"uuid", m_uuid}, {"Operate", on}},
        Stamped::Yes, "ADAPTER_REP_SETDATAANALYZEONOFF", [&](json& reply, const std::string&) {
            const json& value = reply["result"];
            result = value.is_boolean() && value.get<bool>();
        });
    return result;
}
