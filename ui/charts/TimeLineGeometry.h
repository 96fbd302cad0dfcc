#pragma once

#include "link/ChartData.h"
#include "ui/charts/ChartColour.h"

#include <QRect>
#include <cstdint>
#include <vector>

// One state of the day's timeline: a filled rectangle of the bar.
struct TimeLineBlock {
    QRect rect;
    std::uint32_t argb = 0;
};

// What the timeline draws: the state blocks left to right, then the bar's
// outline with a 1-pixel black pen.
struct TimeLineGeometry {
    std::vector<TimeLineBlock> blocks;
    QRect outline;
};

// Lays the segments (state name, seconds) out along `bar`, whose width stands
// for 86400 seconds. Each block is the whole number of pixels of its duration;
// the dropped fractions are carried, and each time the carry exceeds one pixel
// the block at hand is one pixel wider, so that the blocks fill the bar without
// gaps. A negative or non-finite duration counts as 0 seconds. Colours come
// from `colours` (missing names are black).
TimeLineGeometry LayOutTimeLine(
    const QRect& bar, const ChartData::StateValues& segments, const ChartColourMap& colours);
