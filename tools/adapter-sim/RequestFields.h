#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// Tolerant readers of request fields: a missing or mistyped field gives the
// fallback or nothing, never an exception, so that a sloppy request gets a
// refusal in its reply rather than no reply.
namespace RequestFields {

inline std::string Text(const nlohmann::json& request, const char* key, const std::string& fallback = {})
{
    auto field = request.find(key);
    return field != request.end() && field->is_string() ? field->get<std::string>() : fallback;
}

// A JSON integer, or (when decimalText) a text holding only a decimal integer.
inline std::optional<int64_t> Integer(
    const nlohmann::json& request, const char* key, bool decimalText = false)
{
    auto field = request.find(key);
    if (field == request.end()) {
        return std::nullopt;
    }
    if (field->is_number_integer()) {
        return field->get<int64_t>();
    }
    if (decimalText && field->is_string()) {
        const std::string text = field->get<std::string>();
        if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos) {
            return std::nullopt;
        }
        return std::stoll(text);
    }
    return std::nullopt;
}

inline std::optional<bool> Boolean(const nlohmann::json& request, const char* key)
{
    auto field = request.find(key);
    if (field == request.end() || !field->is_boolean()) {
        return std::nullopt;
    }
    return field->get<bool>();
}

} // namespace RequestFields
