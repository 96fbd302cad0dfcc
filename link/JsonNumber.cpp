/*
 * Converts JSON numbers to fixed-width integers with range checks. IntegerInt32 accepts only JSON
 * integers, and IsIntegralNumber decides whether a number has no fraction. ToInt32 and ToInt64
 * build on both and throw the library's own type_error and out_of_range, so the callers' existing
 * catch blocks report them.
 */
#include "link/JsonNumber.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

constexpr auto kLow = std::numeric_limits<int>::min();
constexpr auto kHigh = std::numeric_limits<int>::max();

} // namespace

std::optional<int> IntegerInt32(const json& value)
{
    // The library stores parsed non-negative integers as unsigned, so this branch needs only the
    // upper bound.
    if (value.is_number_unsigned()) {
        const auto number = value.get<json::number_unsigned_t>();
        return number <= static_cast<json::number_unsigned_t>(kHigh)
            ? std::optional<int>(static_cast<int>(number))
            : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<json::number_integer_t>();
        return number >= kLow && number <= kHigh ? std::optional<int>(static_cast<int>(number))
                                                 : std::nullopt;
    }
    return std::nullopt;
}

bool IsIntegralNumber(const json& value)
{
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // trunc leaves an integral value unchanged: 5.0 passes and 2.5 does not.
        return std::trunc(number) == number;
    }
    // Integers of either sign have no fraction; booleans and texts are not numbers and give false.
    return value.is_number();
}

int ToInt32(const json& value)
{
    if (!IsIntegralNumber(value)) {
        // json's own conversion would turn true into 1 and 2.5 into 2.
        const std::string found = value.is_number() ? "a number with a fraction" : value.type_name();
        throw json::type_error::create(302, "type must be an integral number, but is " + found, &value);
    }
    // An integer that fits returns here; one out of range, such as 3000000000, is not a float and
    // falls through to the out_of_range throw.
    if (const auto integer = IntegerInt32(value)) {
        return *integer;
    }
    if (value.is_number_float()) {
        // Compared as doubles before converting: converting a value out of
        // range is undefined.
        const double number = value.get<double>();
        // Because the value is integral, the open bounds admit exactly -2147483648.0 to
        // 2147483647.0; 2147483648.0 fails.
        if (number > static_cast<double>(kLow) - 1.0 && number < static_cast<double>(kHigh) + 1.0) {
            return static_cast<int>(number);
        }
    }
    throw json::out_of_range::create(
        406, "number " + value.dump() + " does not fit a 32-bit integer", &value);
}

int64_t ToInt64(const json& value)
{
    if (!IsIntegralNumber(value)) {
        const std::string found = value.is_number() ? "a number with a fraction" : value.type_name();
        throw json::type_error::create(302, "type must be an integral number, but is " + found, &value);
    }
    if (value.is_number_unsigned()) {
        const auto number = value.get<json::number_unsigned_t>();
        // An unsigned value above 2^63-1 falls through to the throw.
        if (number <= static_cast<json::number_unsigned_t>(std::numeric_limits<int64_t>::max())) {
            return static_cast<int64_t>(number);
        }
    } else if (value.is_number_integer()) {
        return value.get<json::number_integer_t>();
    } else {
        // 2^63 is exact as a double; anything below it converts safely.
        const double number = value.get<double>();
        // The lower bound -2^63 is included and 2^63 is excluded, which matches int64_t's range.
        if (number >= -9223372036854775808.0 && number < 9223372036854775808.0) {
            return static_cast<int64_t>(number);
        }
    }
    throw json::out_of_range::create(
        406, "number " + value.dump() + " does not fit a 64-bit integer", &value);
}
