// Requests about the cloud drive and its synchronised folders.
#include "link/AdapterClient.h"
#include "link/JsonNumber.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

bool AdapterClient::CLIENT_REQ_PANSTATE(bool& panState, std::string& panType)
{
    // panState and panType receive the reply's PanState and PanType, and m_driveState keeps a copy
    // of the type. Like the other drive requests, this sends m_uuid as set by the device requests.
    return Request(Needs::Adapter, "CLIENT_REQ_PANSTATE", {{"uuid", m_uuid}}, Stamped::Yes,
        "ADAPTER_REP_PANSTATE", [&](json& reply, const std::string&) {
            panState = reply["PanState"].get<bool>();
            panType = reply["PanType"].get<std::string>();
            m_driveState = panType;
        });
}

bool AdapterClient::CLIENT_REQ_PANENABLE(const std::string& operate, const std::string& type)
{
    // Stays false unless a reply's result is read, because Request's own return value is not used.
    bool result = false;
    Request(Needs::Adapter, "CLIENT_REQ_PANENABLE", {{"uuid", m_uuid}, {"Operate", operate}, {"Type", type}},
        Stamped::Yes, "ADAPTER_REP_PANENABLE", [&](json& reply, const std::string&) {
            result = reply["result"].get<bool>();
            // m_driveState takes the requested type as soon as a reply is handled, whether result
            // is true or false.
            m_driveState = type;
        });
    return result;
}

bool AdapterClient::CLIENT_REQ_PANACCOUNTINFO(int64_t& total, int64_t& usage)
{
    return Request(Needs::AdapterAndCnc, "CLIENT_REQ_PANACCOUNTINFO", {{"uuid", m_uuid}}, Stamped::Yes,
        "ADAPTER_REP_PANACCOUNTINFO", [&](json& reply, const std::string&) {
            // total and usage are untouched when no reply is handled, so the caller then sees its
            // own earlier values.
            total = ToInt64(reply["total"]);
            usage = ToInt64(reply["usage"]);
        });
}

bool AdapterClient::CLIENT_REQ_SYNCNOW()
{
    return ResultRequest(
        Needs::AdapterAndCnc, "CLIENT_REQ_SYNCNOW", {{"uuid", m_uuid}}, "ADAPTER_REP_SYNCNOW");
}

bool AdapterClient::CLIENT_REQ_PAUSE_RESTARTSYNC(bool sync)
{
    bool result = false;
    Request(Needs::AdapterAndCnc, "CLIENT_REQ_PAUSE_RESTARTSYNC", {{"uuid", m_uuid}, {"sync", sync}},
        Stamped::Yes, "ADAPTER_REP_PAUSE_RESTARTSYNC",
        [&](json& reply, const std::string&) { result = ToInt32(reply["result"]) == 0; });
    return result;
}

bool AdapterClient::CLIENT_REQ_MODIFYSYNCPATH(
    const std::string& folderId, const std::string& path, std::string& error)
{
    bool result = false;
    Request(Needs::AdapterAndCnc, "CLIENT_REQ_MODIFYSYNCPATH",
        {{"uuid", m_uuid}, {"folderid", folderId}, {"path", path}, {"clone", true}}, Stamped::Yes,
        "ADAPTER_REP_MODIFYSYNCPATH", [&](json& reply, const std::string&) {
            // result is assigned before error, so when the error field is not a string and get
            // throws, result is already set.
            result = reply["result"].get<bool>();
            error = reply["error"].get<std::string>();
        });
    return result;
}

bool AdapterClient::CLIENT_REQ_UNSYNCSINGLE(const std::string& folderId)
{
    return ResultRequest(Needs::AdapterAndCnc, "CLIENT_REQ_UNSYNCSINGLE",
        {{"uuid", m_uuid}, {"folderid", folderId}}, "ADAPTER_REP_UNSYNCSINGLE");
}

bool AdapterClient::CLIENT_REQ_PANDELETE(const std::string& repoId)
{
    return ResultRequest(Needs::AdapterAndCnc, "CLIENT_REQ_PANDELETE", {{"uuid", m_uuid}, {"repoid", repoId}},
        "ADAPTER_REP_PANDELETE");
}

bool AdapterClient::CLIENT_REQ_ADDFOLDER(const std::string& name, const std::string& path, std::string& error)
{
    bool result = false;
    Request(Needs::AdapterAndCnc, "CLIENT_REQ_ADDFOLDER", {{"uuid", m_uuid}, {"name", name}, {"path", path}},
        Stamped::Yes, "ADAPTER_REP_ADDFOLDER", [&](json& reply, const std::string&) {
            result = reply["result"].get<bool>();
            error = reply["error"].get<std::string>();
        });
    return result;
}

std::string AdapterClient::CLIENT_REQ_PANLOG()
{
    return TextRequest(
        Needs::AdapterAndCnc, "CLIENT_REQ_PANLOG", json::object(), Stamped::Yes, "ADAPTER_REP_PANLOG");
}

std::string AdapterClient::CLIENT_REQ_PANALLSYNCSTATE()
{
    // "idle" is returned whenever no reply's result is read.
    std::string state = "idle";
    Request(Needs::AdapterAndCnc, "CLIENT_REQ_PANALLSYNCSTATE", json::object(), Stamped::Yes,
        "ADAPTER_REP_PANALLSYNCSTATE",
        [&](json& reply, const std::string&) { state = reply["result"].get<std::string>(); });
    return state;
}

std::string AdapterClient::CLIENT_REQ_PANCLOUDLOCALLIST()
{
    // Unlike the other drive requests in this file, this one is sent with Stamped::No.
    return TextRequest(Needs::AdapterAndCnc, "CLIENT_REQ_PANCLOUDLOCALLIST", {{"uuid", m_uuid}}, Stamped::No,
        "ADAPTER_REP_PANCLOUDLOCALLIST");
}

bool AdapterClient::CLIENT_REQ_SYNCSTATE()
{
    // Returns false both when the reply says so and when no reply was handled, and the caller
    // cannot tell these apart.
    bool state = false;
    Request(Needs::AdapterAndCnc, "CLIENT_REQ_SYNCSTATE", {{"uuid", m_uuid}}, Stamped::Yes,
        "ADAPTER_REP_SYNCSTATE",
        [&](json& reply, const std::string&) { state = reply["state"].get<bool>(); });
    return state;
}
