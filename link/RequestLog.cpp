/*
 * Builds the event log line for the outcome of an adapter request and writes it. Line logs an
 * answered request only when it changes a setting, listing its fields with secret ones masked. It
 * logs a failed request only when an operator made it. Note writes the line unless it is empty.
 */
#include "link/RequestLog.h"

#include "platform/EventLog.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// The requests that change a setting of the adapter or of the device.
constexpr std::array<std::string_view, 11> kSettingRequests = {"CLIENT_REQ_SETIP", "CLIENT_REQ_SETINTERVAL",
    "CLIENT_REQ_SETDATAANALYZEONOFF", "CLIENT_REQ_CHANGEVERSIONLANGUAGE", "CLIENT_REQ_MTCSERVER",
    "CLIENT_REQ_OPCUASERVER", "CLIENT_REQ_PANENABLE", "CLIENT_REQ_BACKUP", "ADAPTERUI_REQ_UPDATEFASTCODE",
    "CLIENT_REQ_MODIFYSYNCPATH", "CLIENT_REQ_ADDFOLDER"};

// The envelope's own keys say nothing about the setting.
constexpr std::array<std::string_view, 2> kEnvelopeKeys = {"ID", "RequestTimeStamp"};

bool IsSecretKey(std::string key)
{
    // Compared on a lowercased copy, so "Password", "PWD" and "FastCode" all count as secret.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key.find("password") != std::string::npos || key.find("pwd") != std::string::npos
        || key.find("code") != std::string::npos;
}

bool IsSettingChange(std::string_view id, const nlohmann::json& fields)
{
    if (std::find(kSettingRequests.begin(), kSettingRequests.end(), id) == kSettingRequests.end()) {
        return false;
    }
    // The backup request only reads unless its mode says "CHANGE".
    return id != "CLIENT_REQ_BACKUP" || fields.value("MODE", "") == "CHANGE";
}

std::string Values(const nlohmann::json& fields)
{
    std::string text;
    if (!fields.is_object()) {
        return text;
    }
    // Keys come out in the object's order, which nlohmann::json keeps sorted.
    for (const auto& [key, value] : fields.items()) {
        if (std::find(kEnvelopeKeys.begin(), kEnvelopeKeys.end(), key) != kEnvelopeKeys.end()) {
            continue;
        }
        // Texts are shown without quotes; other values are dumped compactly, with invalid UTF-8
        // replaced instead of throwing.
        const std::string shown = value.is_string()
            ? value.get<std::string>()
            : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        text += " " + key + "=" + (IsSecretKey(key) ? MaskSecret(shown) : shown);
    }
    return text;
}

} // namespace

std::string RequestLog::Line(
    std::string_view id, const nlohmann::json& fields, Outcome outcome, AdapterRequestKind kind)
{
    const std::string name(id);
    // CLIENT_REQ_SETINTERVAL answered with {"ID": 1, "Interval": 5} gives "setting change
    // answered: CLIENT_REQ_SETINTERVAL Interval=5".
    if (outcome == Outcome::Answered) {
        return IsSettingChange(id, fields) ? "setting change answered: " + name + Values(fields)
                                           : std::string();
    }
    // Failures of requests of any other kind are not logged.
    if (kind != AdapterRequestKind::Operator) {
        return {};
    }
    const char* why
        = outcome == Outcome::NotRunning ? "the adapter does not run" : "no reply from the adapter";
    return "request failed: " + name + ": " + why;
}

void RequestLog::Note(
    std::string_view id, const nlohmann::json& fields, Outcome outcome, AdapterRequestKind kind)
{
    if (const std::string line = Line(id, fields, outcome, kind); !line.empty()) {
        LogEvent(line);
    }
}
