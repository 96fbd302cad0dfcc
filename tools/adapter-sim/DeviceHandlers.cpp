/*
 * Registers the device requests of the operator program: reading identity items, switching the
 * external network, backup, the MTC and OPC UA servers and data analysis, reading alarms and
 * charts, and setting the server address, sampling period, model and language. Each handler reads
 * fields from the request JSON, reads or changes AdapterState through a pointer captured at
 * registration, and returns its reply object. RegisterAllHandlers combines these with the binding
 * and drive handlers and installs a hook that advances the drive.
 */
#include "tools/adapter-sim/AdapterState.h"
#include "tools/adapter-sim/ChartDay.h"
#include "tools/adapter-sim/PushQueue.h"
#include "tools/adapter-sim/RequestDispatcher.h"
#include "tools/adapter-sim/RequestFields.h"
#include "tools/adapter-sim/RequestHandlers.h"

#include <algorithm>

using nlohmann::json;
using namespace RequestFields;

namespace {

bool IsModel(const std::string& text)
{
    return text == "Normal" || text == "PX10" || text == "PX20";
}
bool IsLanguage(const std::string& text)
{
    return text == "Chinese" || text == "English";
}

json ReadItems(const json& request, AdapterState& state)
{
    // Without an Items array the request asks for uuid and vercode. Keys are answered in order. An
    // unknown key echoes with an empty value, and an item that is not an object gives an empty key
    // and value.
    json keys = request.contains("Items") && request["Items"].is_array()
        ? request["Items"]
        : json::array({{{"key", "uuid"}}, {{"key", "vercode"}}});
    json items = json::array();
    for (const json& item : keys) {
        std::string key = item.is_object() ? Text(item, "key") : std::string();
        std::string value = key == "uuid" ? state.uuid
            : key == "vercode"            ? state.NextVerificationCode()
                                          : std::string();
        items.push_back({{"key", key}, {"value", value}});
    }
    return {{"Items", items}};
}

json Backup(const json& request, AdapterState& state)
{
    const std::string mode = Text(request, "MODE");
    const std::string modeNow = Text(request, "MODE_NOW");
    std::string value;
    std::string error;
    // An uncreated database answers DBNOTCREATE whatever the mode. The reply always holds one
    // Value item and one ERRORINFO item, and at least one of them is empty.
    if (!state.backupAvailable) {
        value = "DBNOTCREATE";
        error = "backup database is not created";
    } else if (mode == "READ") {
        value = state.backupOn ? "TRUE" : "FALSE";
    } else if (mode == "CHANGE" && (modeNow == "OPEN" || modeNow == "CLOSE")) {
        state.backupOn = modeNow == "OPEN";
        value = state.backupOn ? "OPEN_SUCCESS" : "CLOSE_SUCCESS";
    } else {
        error = "unknown MODE \"" + mode + "\" / MODE_NOW \"" + modeNow + "\"";
    }
    return {{"Items", json::array({{{"Value", value}}, {{"ERRORINFO", error}}})}};
}

json Alarms(const json& request, const AdapterState& state)
{
    // size defaults to 5, is clamped to 0..50, and the loop below never lets it exceed the number
    // of alarms.
    int64_t size = std::clamp<int64_t>(Integer(request, "size").value_or(5), 0, 50);
    json alarms = json::array();
    auto minutes = std::chrono::duration_cast<std::chrono::minutes>(state.Now().time_since_epoch()).count();
    // The start moves one alarm every three minutes and wraps: with 4 alarms at minute 30 the
    // start is 10 % 4 = 2, so size 5 gives alarms 2, 3, 0, 1.
    size_t first = static_cast<size_t>(minutes / 3) % state.alarms.size();
    for (int64_t i = 0; i < size && i < static_cast<int64_t>(state.alarms.size()); ++i) {
        alarms.push_back(state.alarms[(first + static_cast<size_t>(i)) % state.alarms.size()]);
    }
    return {{"alarms", alarms}};
}

// "open" or "close" switches a server; anything else is refused.
json SwitchServer(const json& request, const std::function<void(bool)>& apply)
{
    const std::string operate = Text(request, "Operate");
    if (operate != "open" && operate != "close") {
        return {{"result", false}};
    }
    // apply runs only for a valid operation.
    apply(operate == "open");
    return {{"result", true}};
}

json ChartData(const json& request, const AdapterState& state)
{
    const std::string uuid = Text(request, "uuid");
    // Unlike ForeignDevice in the binding handlers, an empty uuid counts as another device here.
    if (uuid == state.uuid && state.dataAnalyzeOn) {
        return ChartDay::Build(state.uuid, state.Now());
    }
    // Without data analysis (or for another device) there is nothing to draw.
    json empty = {{"uuid", uuid}, {"OpenRate", 0.0}, {"OEE", 0.0}, {"TimeLineItems", json::array()},
        {"PieItems", json::array()}, {"ErrorItems", json::array()}, {"WarningItems", json::array()},
        {"InfoItems", json::array()}};
    if (uuid != state.uuid) {
        empty["error"] = "unknown device";
    }
    return empty;
}

} // namespace

void RegisterDeviceHandlers(RequestDispatcher& dispatcher, AdapterState& state)
{
    AdapterState* s = &state;
    dispatcher.Add("CLIENT_REQ_READ", "ADAPTER_REP_READ", [s](const json& r) { return ReadItems(r, *s); });
    dispatcher.Add("CLIENT_REQ_CONFIG", "ADAPTER_REP_CONFIG", [s](const json&) {
        // A switch: the reply names the external network's state before it.
        json reply = {
            {"Items", json::array({{{"Value", s->externalNetwork ? "open_outernet" : "close_outernet"}}})}};
        // Each call toggles the setting: an open network answers open_outernet and is closed
        // afterwards.
        s->externalNetwork = !s->externalNetwork;
        return reply;
    });
    dispatcher.Add(
        "CLIENT_REQ_BACKUP", "ADAPTER_REP_OPENBACKUP", [s](const json& r) { return Backup(r, *s); });
    dispatcher.Add("CLIENT_REQ_INITMODE", "ADAPTER_REP_INITMODE", [s](const json&) {
        // Connect is true only when the external network is open and the cloud is connected.
        return json {{"Items", json::array({{{"Value", s->externalNetwork ? "ALL" : "MTC"}}})},
            {"Connect", s->externalNetwork && s->cloudConnected}};
    });
    dispatcher.Add("CLIENT_REQ_DEVICEINFOLOCAL", "ADAPTER_REP_DEVICEINFOLOCAL", [s](const json&) {
        return json {{"uuid", s->uuid}};
    });
    dispatcher.Add("CLIENT_REQ_ALARMS", "ADAPTER_REP_ALARMS", [s](const json& r) { return Alarms(r, *s); });
    dispatcher.Add("CLIENT_REQ_VERSIONLANGUAGE", "ADAPTER_REP_VERSIONLANGUAGE", [s](const json&) {
        return json {{"cncversion", s->model}, {"language", s->language}};
    });
    dispatcher.Add(
        "CLIENT_REQ_CHANGEVERSIONLANGUAGE", "ADAPTER_REP_CHANGEVERSIONLANGUAGE", [s](const json& r) {
            const std::string model = Text(r, "cncversion");
            const std::string language = Text(r, "language");
            // Both values must be valid; otherwise neither one is changed.
            if (!IsModel(model) || !IsLanguage(language)) {
                return json {{"result", "fail"}};
            }
            s->model = model;
            s->language = language;
            return json {{"result", "success"}};
        });
    dispatcher.Add("UI_REQ_MTCANDOPCUASTATUS", "ADAPTER_REP_MTCANDOPCUASTATUS", [s](const json&) {
        // The three items come in fixed order: MTC running, MTC number, OPC UA running.
        return json {{"Items",
            json::array(
                {{{"value", s->mtcRunning}}, {{"value", s->MtcNumber()}}, {{"value", s->opcUaRunning}}})}};
    });
    dispatcher.Add("CLIENT_REQ_MTCSERVER", "ADAPTER_REP_MTCSERVER",
        [s](const json& r) { return SwitchServer(r, [s](bool on) { s->SetMtcRunning(on); }); });
    dispatcher.Add("CLIENT_REQ_OPCUASERVER", "ADAPTER_REP_OPCUASERVER",
        [s](const json& r) { return SwitchServer(r, [s](bool on) { s->opcUaRunning = on; }); });
    dispatcher.Add("CLIENT_REQ_BACKUPENABLE", "ADAPTER_REP_BACKUPENABLE", [s](const json&) {
        return json {{"Status", s->backupAvailable ? "Y" : "N"}};
    });
    dispatcher.Add(
        "ADAPTERUI_REQ_CHARTDATA", "ADAPTER_REP_CHARTDATA", [s](const json& r) { return ChartData(r, *s); });
    dispatcher.Add("CLIENT_REQ_SETIP", "ADAPTER_REP_SETIP", [s](const json& r) {
        // Only a string is taken, and it is stored without further checks.
        if (!r.contains("Content") || !r["Content"].is_string()) {
            return json {{"result", false}};
        }
        s->serverAddress = r["Content"].get<std::string>();
        return json {{"result", true}};
    });
    dispatcher.Add("CLIENT_REQ_GETIP", "ADAPTER_REP_GETIP", [s](const json&) {
        return json {{"Content", s->serverAddress}};
    });
    dispatcher.Add("CLIENT_REQ_SETINTERVAL", "ADAPTER_REP_SETINTERVAL", [s](const json& r) {
        auto period = Integer(r, "Content");
        // Accepts 20 to 3600000 inclusive. A value of 10, or no value at all, answers false and
        // leaves the period unchanged.
        if (!period || *period < 20 || *period > 3600000) {
            return json {{"result", false}};
        }
        s->samplingPeriodMs = static_cast<int>(*period);
        return json {{"result", true}};
    });
    dispatcher.Add("CLIENT_REQ_GETINTERVAL", "ADAPTER_REP_GETINTERVAL", [s](const json&) {
        return json {{"Content", s->samplingPeriodMs}};
    });
    dispatcher.Add("CLIENT_REQ_RESTARTADAPTER", "ADAPTER_REP_RESTARTADAPTER", [s](const json& r) {
        // Only the value 2 counts a restart; a missing value compares unequal. Nothing is actually
        // restarted, only the counter grows.
        if (Integer(r, "Content") != 2) {
            return json {{"result", false}};
        }
        ++s->restarts;
        return json {{"result", true}};
    });
    dispatcher.Add("CLIENT_REQ_GETDATAANALYZEONOFF", "ADAPTER_REP_GETDATAANALYZEONOFF", [s](const json&) {
        return json {{"result", s->dataAnalyzeOn}};
    });
    dispatcher.Add("CLIENT_REQ_SETDATAANALYZEONOFF", "ADAPTER_REP_SETDATAANALYZEONOFF", [s](const json& r) {
        auto on = Boolean(r, "Operate");
        // Without a value from Boolean, the setting stays unchanged and the reply is false.
        if (!on) {
            return json {{"result", false}};
        }
        s->dataAnalyzeOn = *on;
        return json {{"result", true}};
    });
}

void RegisterAllHandlers(RequestDispatcher& dispatcher, AdapterState& state, PushQueue& pushes)
{
    RegisterDeviceHandlers(dispatcher, state);
    RegisterBindingHandlers(dispatcher, state, pushes);
    RegisterDriveHandlers(dispatcher, state);
    AdapterState* s = &state;
    // The hook advances the drive to the state's clock, so drive data is brought up to date
    // whenever the dispatcher runs it.
    dispatcher.SetBeforeEach([s] { s->drive.Advance(s->Now()); });
}
