/*
 * Masks secrets in a parsed copy of each message: keys are matched by substring in any letter
 * case, the walk recurses through arrays and objects, and two message shapes get extra handling;
 * texts that do not parse are never echoed.
 */
#include "tools/adapter-sim/SecretMask.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(
        lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

bool IsSecretKey(std::string_view key)
{
    static constexpr std::array<std::string_view, 6> kSecretParts
        = {"password", "passwd", "pwd", "secret", "token", "vercode"};
    std::string lower = Lower(key);
    // A substring match, so "AdminPassword" and "tokenExpiry" both count as secret keys.
    return std::any_of(kSecretParts.begin(), kSecretParts.end(),
        [&](std::string_view part) { return lower.find(part) != std::string::npos; });
}

void MaskInPlace(nlohmann::json& value)
{
    if (value.is_array()) {
        for (auto& element : value) {
            MaskInPlace(element);
        }
        return;
    }
    if (!value.is_object()) {
        return;
    }
    for (auto& [key, member] : value.items()) {
        if (IsSecretKey(key)) {
            // The whole value is replaced, even an object or array, so nothing beneath a secret
            // key is kept.
            member = kMaskedSecret;
        } else {
            MaskInPlace(member);
        }
    }
    // Items named by their "key" field: {"key": "vercode", "value": "..."}.
    if (auto name = value.find("key"); name != value.end() && name->is_string()
        && IsSecretKey(name->get<std::string>()) && value.contains("value")) {
        value["value"] = kMaskedSecret;
    }
}

} // namespace

nlohmann::json MaskSecrets(const nlohmann::json& message)
{
    nlohmann::json masked = message;
    MaskInPlace(masked);
    // The remote-support reply carries the support password under "key".
    if (masked.is_object() && masked.value("ID", nlohmann::json()).is_string()
        && masked["ID"].get<std::string>() == "ADAPTER_REP_FASTCODE" && masked.contains("key")) {
        masked["key"] = kMaskedSecret;
    }
    return masked;
}

std::string MaskedLogText(std::string_view text)
{
    if (text.empty()) {
        return "<empty>";
    }
    nlohmann::json message = nlohmann::json::parse(text, nullptr, false);
    if (message.is_discarded()) {
        return "<not JSON, " + std::to_string(text.size()) + " bytes>";
    }
    // Compact output with raw UTF-8; the replace handler keeps dump from throwing on invalid
    // UTF-8.
    return MaskSecrets(message).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
