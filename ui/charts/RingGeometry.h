#pragma once

#include "ui/charts/ChartArc.h"
#include "ui/charts/ChartColour.h"

#include <QPoint>
#include <QRectF>
#include <QString>
#include <cstdint>

// What a ring gauge draws: the value's arc, then the grey rest of the ring,
// both with a pen `penWidth` wide on the circle inscribed in `bounds`, then
// the percentage text with its top-left corner at `textTopLeft`. A pen width
// of 0 draws the thinnest line.
struct RingGeometry {
    QRectF bounds;
    int penWidth = 0;
    ChartArc valueArc;
    ChartArc restArc;
    QString text;
    QPoint textTopLeft;
};

// The grey of the ring's unfilled part.
inline constexpr std::uint32_t kRingRestArgb = 0xFFC7C7C7;

// Returns the percentage text of a fraction: "45.67%" for 0.4567, and
// "-- --%" when the percentage is not above 0 (no figure yet).
QString RingPercentText(double value);

// Lays out the ring of `radius` around `centre` for `value`, where 1.0 is the
// full ring. The arc starts at 3 o'clock and sweeps value × 360 degrees
// clockwise; the grey rest completes the circle. A value outside 0 to 1 (or
// not a number) draws as the nearest of empty or full ring, while the text
// still shows the value itself. The text sits 20 pixels left of and 10 above
// the centre, or 10 left and 10 above for "-- --%".
RingGeometry LayOutRing(QPoint centre, double radius, double value, ChartColour colour, int penWidth);
