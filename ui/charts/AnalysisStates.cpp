/*
 * Derives a colour map, name lookups and legend text from the fixed table of analysis states.
 */
#include "ui/charts/AnalysisStates.h"

#include <cstdio>

// Builds a new map from the table on each call.
ChartColourMap AnalysisStateColours()
{
    ChartColourMap colours;
    for (const AnalysisState& state : kAnalysisStates) {
        colours.emplace(state.name, state.colour);
    }
    return colours;
}

const AnalysisState* FindAnalysisState(const std::string& name)
{
    // The returned pointer points into the constexpr table and stays valid for the whole run.
    for (const AnalysisState& state : kAnalysisStates) {
        if (name == state.name) {
            return &state;
        }
    }
    return nullptr;
}

std::string AnalysisLegendText(double seconds)
{
    // Example: 5400 s gives 1.5 h, and 1.5 / 24 is 6.25 %, printed as "1.50h(6.25%)".
    const double hours = seconds / 3600.0;
    const double percent = hours / 24.0 * 100.0;
    // Wide enough for any double: "%.2lf" of 1e308 has 309 digits before the point.
    char text[700];
    std::snprintf(text, sizeof text, "%.2lfh(%.2lf%%)", hours, percent);
    return text;
}
