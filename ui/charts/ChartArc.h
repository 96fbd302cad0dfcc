#pragma once

#include <cstdint>

// A part of a circle: a pie slice or an arc of a ring. Angles are in degrees,
// measured from the 3 o'clock direction and growing clockwise on the screen.
struct ChartArc {
    double startAngle = 0.0;
    double sweepAngle = 0.0;
    std::uint32_t argb = 0;
};
