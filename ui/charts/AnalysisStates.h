#pragma once

#include "ui/charts/ChartColour.h"

#include <string>

// The machine states the analysis window knows, with the colour they are
// drawn in and the legend label that shows their share of the day.
struct AnalysisState {
    const char* name; // as the adapter reports it
    ChartColour colour;
    const char* legendLabel; // skin name of the legend label
};

inline constexpr AnalysisState kAnalysisStates[] = {
    {"Idle", 0x00D7FF, "Lab_Idle"}, // gold
    {"Running", 0x578B2E, "Lab_Run"}, // sea green
    {"Offline", 0xC7C7C7, "Lab_Off"}, // grey
    {"Estop", 0x0045FF, "Lab_Estop"}, // orange red
    {"Reserve", 0xFBDAE3, "Lab_Reserve"}, // lavender
};

// The rings and the third line series.
inline constexpr ChartColour kRateColour = 0xCDCD79; // teal
// The line series: errors, warnings and informations per hour.
inline constexpr ChartColour kErrorColour = 0x0045FF;
inline constexpr ChartColour kWarningColour = 0x00D7FF;
inline constexpr ChartColour kInfoColour = 0xCDCD79;

// Returns the colour of every known state, for the time line and the pie.
ChartColourMap AnalysisStateColours();

// Returns the known state called `name`, or null for any other name.
const AnalysisState* FindAnalysisState(const std::string& name);

// Returns a state's legend text for `seconds` of the day: hours and their
// share of 24 hours, "%.2lfh(%.2lf%%)" (43200 s gives "12.00h(50.00%)").
std::string AnalysisLegendText(double seconds);
