#include "link/JsonNumber.h"

#include <limits>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

constexpr auto kLow = std::numeric_limits<int>::min();
constexpr auto kHigh = std::numeric_limits<int>::max();

} // namespace

std::optional<int> IntegerInt32(const json& value)
{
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

int ToInt32(const json& value)
{
    if (value.is_number_float()) {
        // Compared as doubles before converting: converting a value out of
        // range is undefined.
        const double number = value.get<double>();
        if (number > static_cast<double>(kLow) - 1.0 && number < static_cast<double>(kHigh) + 1.0) {
            return static_cast<int>(number);
        }
    } else if (!value.is_number()) {
        return value.get<int>(); // throws the usual type error
    } else if (const auto integer = IntegerInt32(value)) {
        return *integer;
    }
    throw json::out_of_range::create(
        406, "number " + value.dump() + " does not fit a 32-bit integer", &value);
}
