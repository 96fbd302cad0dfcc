/*
 * Turns (state, seconds) pairs into consecutive pie slices around one centre, each coloured by its
 * state.
 */
#include "ui/charts/PieGeometry.h"

#include "ui/charts/ChartLimits.h"

PieGeometry LayOutPie(
    QPointF centre, double radius, const ChartData::StateValues& slices, const ChartColourMap& colours)
{
    PieGeometry geometry;
    geometry.bounds = QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    double start = 0.0;
    geometry.slices.reserve(slices.size());
    for (const auto& [state, seconds] : slices) {
        // 21600 seconds give 90 degrees, so the next slice starts at 6 o'clock; the running start
        // is not limited to 360 degrees.
        const double sweep = ValidDuration(seconds) / kSecondsPerDegree;
        geometry.slices.push_back({start, sweep, ChartColourOf(colours, state)});
        start += sweep;
    }
    return geometry;
}
