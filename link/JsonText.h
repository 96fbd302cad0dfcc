#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

// Returns the text member `key` of a reply object converted to the ANSI code
// page, for display; empty when the member is missing or not a text.
std::string AnsiTextOf(const nlohmann::json& object, const char* key);
