/*
 * Implements the skin attribute parsers on string_view slices. Numbers are read with
 * std::from_chars, which does not depend on the locale. The list parsers split on commas and pass
 * each piece to ParseInt with fallback 0, so one bad number never stops a list. ParseAttributeList
 * walks the text with a single index and keeps only the pairs it completed before the first
 * malformed one.
 */
#include "toolkit/AttributeParse.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace DuiLib::Attr {

namespace {

// Each char is cast to unsigned char because std::isspace is undefined for negative values other
// than EOF, which bytes of GBK text would give.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) {
        s.remove_prefix(1);
    }
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
        s.remove_suffix(1);
    }
    return s;
}

} // namespace

int ParseInt(std::string_view value, int fallback)
{
    value = Trim(value);
    // std::from_chars rejects a leading '+', so it is stripped here: " +5 " is trimmed, then gives
    // 5.
    if (!value.empty() && value.front() == '+') {
        value.remove_prefix(1);
    }
    int result = 0;
    auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), result);
    // Only a leading match is required, so "12px" gives 12. A number too large for int gives
    // result_out_of_range and returns the fallback, not the limit. A number that fits is clamped,
    // so "200000" gives 100000.
    if (ec != std::errc() || ptr == value.data()) {
        return fallback;
    }
    return std::clamp(result, -kMaxNumber, kMaxNumber);
}

std::vector<int> ParseInts(std::string_view value, size_t count)
{
    std::vector<int> result;
    // "1,,3" gives {1,0,3}, because the empty middle piece falls back to 0. For "5,6" with count
    // 4, the loop stops after 6 and resize pads the result to {5,6,0,0}. Numbers beyond count are
    // ignored.
    while (result.size() < count && !value.empty()) {
        size_t comma = value.find(',');
        result.push_back(ParseInt(value.substr(0, comma), 0));
        if (comma == std::string_view::npos) {
            break;
        }
        value.remove_prefix(comma + 1);
    }
    result.resize(count, 0);
    return result;
}

RECT ParseRect(std::string_view value)
{
    // ParseInts always resizes to the count it is given, so all four indexes are in range even for
    // empty input.
    std::vector<int> v = ParseInts(value, 4);
    return RECT {v[0], v[1], v[2], v[3]};
}

SIZE ParseSize(std::string_view value)
{
    std::vector<int> v = ParseInts(value, 2);
    return SIZE {v[0], v[1]};
}

bool ParseBool(std::string_view value)
{
    value = Trim(value);
    // Only "true" in any case, or "1", is true. "yes" and "2" are false.
    return EqualsNoCase(value, "true") || value == "1";
}

DWORD ParseColor(std::string_view value)
{
    value = Trim(value);
    int base = 16;
    if (!value.empty() && value.front() == '#') {
        value.remove_prefix(1);
    } else if (value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X')) {
        value.remove_prefix(2);
    } else {
        base = 10;
    }
    if (value.empty()) {
        return 0;
    }
    unsigned long long result = 0;
    auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), result, base);
    // The whole text must be consumed, so "#FF00GG" gives 0 rather than a partial colour. A
    // leading '-' is rejected by the unsigned parse.
    if (ec != std::errc() || ptr != value.data() + value.size()) {
        return 0;
    }
    // Only six hex digits get an opaque alpha: "#102030" gives 0xFF102030. Eight digits keep their
    // own alpha. Decimal input never gets one, so 16777215 gives 0x00FFFFFF, which is transparent.
    if (base == 16 && value.size() == 6) {
        result |= 0xFF000000ull;
    }
    return static_cast<DWORD>(result & 0xFFFFFFFFull);
}

// For `a="1" b = 'x y'` the result is {a,1}, {b,x y}. Blanks around '=' are allowed. A value ends
// at the next matching quote, with no escapes, so "it's" cannot appear inside '-quoted text.
std::vector<std::pair<std::string, std::string>> ParseAttributeList(std::string_view list)
{
    std::vector<std::pair<std::string, std::string>> result;
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < list.size() && std::isspace(static_cast<unsigned char>(list[i]))) {
            ++i;
        }
    };
    for (;;) {
        skipBlanks();
        if (i >= list.size()) {
            break;
        }
        size_t nameStart = i;
        while (i < list.size() && list[i] != '=' && !std::isspace(static_cast<unsigned char>(list[i]))) {
            ++i;
        }
        std::string name(list.substr(nameStart, i - nameStart));
        skipBlanks();
        // A missing name, such as text that starts with '=', or a name without '=' ends parsing.
        // Pairs read so far are kept.
        if (name.empty() || i >= list.size() || list[i] != '=') {
            break;
        }
        ++i;
        skipBlanks();
        if (i >= list.size() || (list[i] != '"' && list[i] != '\'')) {
            break;
        }
        char quote = list[i++];
        size_t valueEnd = list.find(quote, i);
        if (valueEnd == std::string_view::npos) {
            break;
        }
        result.emplace_back(std::move(name), std::string(list.substr(i, valueEnd - i)));
        i = valueEnd + 1;
    }
    return result;
}

UINT ParseTextAlign(std::string_view value, UINT current)
{
    // Each group is cleared before its new flag is set, so "left|right" ends as right, and a later
    // vertical word leaves the horizontal choice alone.
    constexpr UINT kHorizontal = DT_CENTER | DT_RIGHT;
    constexpr UINT kVertical = DT_VCENTER | DT_BOTTOM;
    while (!value.empty()) {
        // Parts may be separated by '|', ',' or a blank. Empty parts from doubled separators and
        // unknown words change nothing.
        size_t bar = value.find_first_of("|, ");
        std::string_view part = Trim(value.substr(0, bar));
        if (part == "left") {
            current = (current & ~kHorizontal) | DT_LEFT;
        } else if (part == "center") {
            current = (current & ~kHorizontal) | DT_CENTER;
        } else if (part == "right") {
            current = (current & ~kHorizontal) | DT_RIGHT;
        } else if (part == "top") {
            current = (current & ~kVertical) | DT_TOP;
        } else if (part == "vcenter") {
            current = (current & ~kVertical) | DT_VCENTER;
        } else if (part == "bottom") {
            current = (current & ~kVertical) | DT_BOTTOM;
        }
        if (bar == std::string_view::npos) {
            break;
        }
        value.remove_prefix(bar + 1);
    }
    return current;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // Each byte goes through unsigned char before std::tolower, for the same reason as in
        // Trim.
        if (std::tolower(static_cast<unsigned char>(a[i]))
            != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace DuiLib::Attr
