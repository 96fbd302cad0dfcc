/*
 * Reads the plug-in's JSON notices without throwing and builds its acknowledgement.
 */
#include "ui/remote/SupportNotice.h"

#include "link/JsonNumber.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

std::optional<SupportNotice> SupportNotice::Parse(std::string_view message)
{
    // With exceptions off, malformed text parses to a discarded value, which fails is_object
    // below.
    const json parsed = json::parse(message, nullptr, false);
    if (!parsed.is_object()) {
        return std::nullopt;
    }
    const auto id = parsed.find("ID");
    // An "ID" that is missing, is not a string or differs from kId rejects the whole message.
    if (id == parsed.end() || !id->is_string() || id->get<std::string>() != kId) {
        return std::nullopt;
    }
    SupportNotice notice;
    // Each text key is paired with the field it fills; a value of another type leaves that field
    // empty.
    for (auto [key, text] : {std::pair {"cmd", &notice.command}, std::pair {"fastcode", &notice.fastcode},
             std::pair {"password", &notice.password}}) {
        const auto it = parsed.find(key);
        if (it != parsed.end() && it->is_string()) {
            *text = it->get<std::string>();
        }
    }
    if (const auto status = parsed.find("status"); status != parsed.end()) {
        notice.status = IntegerInt32(*status);
    }
    return notice;
}

std::string SupportNotice::Acknowledgement()
{
    // Dumps as {"ID":"SUNSERVICE_PUB_MSG","result":"success"}.
    return json {{"ID", kId}, {"result", "success"}}.dump();
}
