#pragma once

#include "toolkit/WinDefs.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Parsing of skin attribute values. Every parser is total: malformed input
// gives a defined result instead of an error, so that a bad skin still builds.

namespace DuiLib::Attr {

// Numbers in skins are sizes and positions: larger ones are cut to this, so
// that layout sums cannot overflow.
constexpr int kMaxNumber = 100000;

// Returns the integers of a comma separated list ("1,2,3,4"); missing or
// malformed numbers read as 0. At most `count` numbers are read.
std::vector<int> ParseInts(std::string_view value, size_t count);

// Returns "l,t,r,b" as a RECT; missing parts are 0.
RECT ParseRect(std::string_view value);

// Returns "cx,cy" as a SIZE; missing parts are 0.
SIZE ParseSize(std::string_view value);

// Returns a decimal integer (within +-kMaxNumber), or `fallback` when the
// text holds none.
int ParseInt(std::string_view value, int fallback = 0);

// Returns true for "true" (any case) or "1".
bool ParseBool(std::string_view value);

// Returns an ARGB colour from "#AARRGGBB", "#RRGGBB" (opaque), "0xAARRGGBB" or
// a decimal number. Malformed input gives 0 (no colour).
DWORD ParseColor(std::string_view value);

// Returns the name/value pairs of an attribute list: name="value" pairs
// separated by blanks; values may also be quoted with '. Parsing stops at the
// first malformed pair.
std::vector<std::pair<std::string, std::string>> ParseAttributeList(std::string_view list);

// Returns `current` with its alignment changed by an align attribute:
// "left", "center", "right", "top", "vcenter", "bottom", combined with '|'.
// Parts not named keep their value.
UINT ParseTextAlign(std::string_view value, UINT current);

// Returns true when both texts are equal ignoring ASCII case.
bool EqualsNoCase(std::string_view a, std::string_view b);

} // namespace DuiLib::Attr
