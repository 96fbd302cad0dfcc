#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>

// Returns a JSON number with an integral value as a 32-bit integer; a
// floating value without a fraction counts ("errorno": 1011.0 gives 1011).
// Throws nlohmann::json's type_error when the value is not a number, is a
// boolean or has a fraction (2.5), and its out_of_range when the number does
// not fit, so that a reply reader reports it like any other mistyped field.
int ToInt32(const nlohmann::json& value);

// True when the value is a JSON number without a fraction (5 or 5.0); false
// for a boolean, a text or 2.5.
bool IsIntegralNumber(const nlohmann::json& value);

// Returns the value when it is a JSON integer (not a floating number) that
// fits in 32 bits, else nothing.
std::optional<int> IntegerInt32(const nlohmann::json& value);

// Returns a JSON number with an integral value as a 64-bit integer, for
// figures such as byte counts that pass 2^31. Throws as ToInt32 does when the
// value is not an integral number or does not fit.
int64_t ToInt64(const nlohmann::json& value);
