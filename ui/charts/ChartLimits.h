#pragma once

#include <algorithm>
#include <cmath>

// Numbers shared by the charts' layouts.

// The span of the timeline and the full circle of the pie.
inline constexpr double kSecondsPerDay = 86400.0;
// The pie turns one degree per this many seconds.
inline constexpr double kSecondsPerDegree = 240.0;

// Returns `seconds` when it is a usable duration, 0 otherwise (negative,
// infinite or not a number): such a state takes no room in a chart.
inline double ValidDuration(double seconds)
{
    return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
}

// Coordinates beyond this are far off any screen; clamping to it keeps
// absurd data from overflowing the integer pixel positions.
inline constexpr double kMaxExtent = 1 << 24;

inline double ClampExtent(double pixels)
{
    return std::clamp(pixels, -kMaxExtent, kMaxExtent);
}
