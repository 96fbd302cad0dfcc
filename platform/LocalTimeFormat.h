#pragma once

#include <cstdint>
#include <string>

// Returns the local calendar time of a moment given in seconds since
// 1970-01-01 UTC, as "YYYY-MM-DDTHH:MM:SS" (for example "2024-03-05T09:07:02").
// Returns the empty text when the moment cannot be expressed as a local date.
std::string FormatLocalTime(int64_t unixSeconds);
