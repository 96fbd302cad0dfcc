#pragma once

#include "link/ChartData.h"
#include "ui/charts/ChartArc.h"
#include "ui/charts/ChartColour.h"

#include <QPointF>
#include <QRectF>
#include <vector>

// What the pie draws: its slices in list order inside the square `bounds`.
struct PieGeometry {
    QRectF bounds;
    std::vector<ChartArc> slices;
};

// Lays the slices (state name, seconds) out around `centre`: each slice sweeps
// one degree per 240 seconds, so a day of 86400 seconds fills the circle, and
// the next slice starts where the previous one ends, the first at 3 o'clock.
// A negative or non-finite duration gives an empty slice. Colours come from
// `colours` (missing names are black).
PieGeometry LayOutPie(
    QPointF centre, double radius, const ChartData::StateValues& slices, const ChartColourMap& colours);
