#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// The text that replaces every secret in the log.
inline constexpr const char* kMaskedSecret = "***";

// Returns a copy of message with every secret value replaced by kMaskedSecret:
// values under keys that name a password, secret or token (any letter case,
// at any depth), the "value" of items whose "key" names a secret (the binding
// verification code), and the support password of the remote-support reply.
nlohmann::json MaskSecrets(const nlohmann::json& message);

// The log form of a message text: its masked compact JSON, or a short note
// giving only its length when the text is not JSON (it could hold a secret).
std::string MaskedLogText(std::string_view text);
