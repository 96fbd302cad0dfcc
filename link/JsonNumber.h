#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>

// Returns a JSON number as a 32-bit integer; a floating value is truncated
// toward zero ("errorno": 1011.0 gives 1011). Throws nlohmann::json's
// type_error when the value is not a number and its out_of_range when the
// number does not fit, so that a reply reader reports it like any other
// mistyped field.
int ToInt32(const nlohmann::json& value);

// Returns the value when it is a JSON integer (not a floating number) that
// fits in 32 bits, else nothing.
std::optional<int> IntegerInt32(const nlohmann::json& value);
