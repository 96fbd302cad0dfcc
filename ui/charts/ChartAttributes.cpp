/*
 * Parses the charts' numeric skin attributes. TakeInt consumes one number and its separator from
 * the front of a view, ParseChartInts repeats it a fixed number of times, and ChartCircle reads
 * its centre and radius through them.
 */
#include "ui/charts/ChartAttributes.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace {

// Reads one number at the front of `rest` and the separator after it.
int TakeInt(std::string_view& rest)
{
    std::size_t at = 0;
    while (at < rest.size() && std::isspace(static_cast<unsigned char>(rest[at]))) {
        ++at;
    }
    bool negative = false;
    if (at < rest.size() && (rest[at] == '-' || rest[at] == '+')) {
        negative = rest[at] == '-';
        ++at;
    }
    const std::size_t digitsStart = at;
    long long magnitude = 0;
    while (at < rest.size() && std::isdigit(static_cast<unsigned char>(rest[at]))) {
        // Capping at INT_MAX + 1 keeps a long run of digits from overflowing long long, and still
        // lets "-2147483648" come out as INT_MIN.
        magnitude = std::min(magnitude * 10 + (rest[at] - '0'), static_cast<long long>(INT_MAX) + 1);
        ++at;
    }
    // With no digits nothing counts as read, so only one character is dropped below: in ",5" the
    // comma reads as 0 and the 5 comes next.
    if (at == digitsStart) {
        at = 0;
    }
    // The +1 drops the separator; at the end of the text nothing is left to drop, so later numbers
    // read as 0.
    rest.remove_prefix(std::min(at + 1, rest.size()));
    const long long value = negative ? -magnitude : magnitude;
    return static_cast<int>(
        std::clamp(value, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

} // namespace

std::vector<int> ParseChartInts(std::string_view value, std::size_t count)
{
    std::vector<int> numbers;
    numbers.reserve(count);
    // Always returns exactly count numbers: "10,20" asked for four gives 10, 20, 0, 0.
    while (numbers.size() < count) {
        numbers.push_back(TakeInt(value));
    }
    return numbers;
}

QPoint ParseChartPoint(std::string_view value)
{
    const auto numbers = ParseChartInts(value, 2);
    return QPoint(numbers[0], numbers[1]);
}

bool ChartCircle::SetAttribute(std::string_view name, std::string_view value)
{
    if (name == "Org") {
        origin = ParseChartPoint(value);
        return true;
    }
    if (name == "rad") {
        radius = ParseChartInts(value, 1)[0];
        return true;
    }
    return false;
}
