/*
 * Builds the request time stamp text from a local time and a time-zone bias.
 */
#include "link/RequestTimeStamp.h"

#include <cstdio>

std::string FormatRequestTimeStamp(const LocalTime& time, int biasMinutes)
{
    const char sign = biasMinutes < 0 ? '+' : '-';
    const int hours = (biasMinutes < 0 ? -biasMinutes : biasMinutes) / 60;
    char text[128];
    // The fraction has seven digits from milliseconds times 10000: 45 ms gives 450000, printed as
    // "0450000".
    std::snprintf(text, sizeof text, "%4d-%02d-%02dT%02d:%02d:%02d.%07d%c%02d:00", time.year, time.month,
        time.day, time.hour, time.minute, time.second, time.millisecond * 10000, sign, hours);
    return text;
}
