/*
 * Formats a Unix time as local calendar time, using localtime_r and strftime.
 */
#include "platform/LocalTimeFormat.h"

#include <ctime>

std::string FormatLocalTime(int64_t unixSeconds)
{
    const std::time_t seconds = static_cast<std::time_t>(unixSeconds);
    std::tm local {};
    if (!localtime_r(&seconds, &local)) {
        return {};
    }
    char buffer[100];
    // When the text does not fit the buffer, strftime returns 0 and the result is empty text.
    const size_t length = std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &local);
    return std::string(buffer, length);
}
