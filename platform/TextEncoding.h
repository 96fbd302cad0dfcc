#pragma once

#include <string>
#include <string_view>

// Conversions at the boundary between the UI's ANSI texts (code page 936,
// GBK) and the UTF-8 of the adapter's JSON.

// Returns the UTF-8 form of an ANSI (GBK) text; when the text is not valid
// GBK, returns it unchanged.
std::string AnsiToUtf8(std::string_view ansi);

// Returns the ANSI (GBK) form of a UTF-8 text. Characters GBK cannot hold
// become '?'. When the text is not valid UTF-8, returns it unchanged.
std::string Utf8ToAnsi(std::string_view utf8);

// Returns the longest start of an ANSI (GBK) text that fits in `limit` bytes
// and ends on a whole character: a two-byte character that would straddle
// the limit is left out whole. A lead byte without a valid trail byte counts
// as a character of one byte.
std::string CutAnsiText(std::string_view ansi, size_t limit);
