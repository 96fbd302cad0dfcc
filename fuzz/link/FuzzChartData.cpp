/*
 * Fuzz target that parses the whole input as chart data, then reads the five state-hour totals
 * from the result.
 */
#include "link/ChartData.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (std::cout.setstate(std::ios::failbit), true);
    (void)quiet;
    ChartData chart;
    chart.Parse(std::string(reinterpret_cast<const char*>(data), size));
    double hours[5] = {};
    chart.StateHours(hours[0], hours[1], hours[2], hours[3], hours[4]);
    return 0;
}
