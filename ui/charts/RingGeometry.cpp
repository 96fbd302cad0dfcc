/*
 * Lays out a percentage ring: a coloured arc for the value, a rest arc for the remainder, and the
 * percentage text near the centre.
 */
#include "ui/charts/RingGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

bool HasFigure(double value)
{
    // Zero, negative and NaN values all fail this test, so they show the placeholder.
    return value * 100 > 0;
}

} // namespace

QString RingPercentText(double value)
{
    if (!HasFigure(value)) {
        return QStringLiteral("-- --%");
    }
    char text[400];
    // 0.875 gives "87.50%".
    std::snprintf(text, sizeof text, "%.2f%%", value * 100);
    return QString::fromLatin1(text);
}

RingGeometry LayOutRing(QPoint centre, double radius, double value, ChartColour colour, int penWidth)
{
    RingGeometry geometry;
    geometry.bounds = QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    geometry.penWidth = std::max(0, penWidth);
    // With a value of 0.25 the value arc sweeps 0 to 90 degrees and the rest arc 90 to 360. Values
    // outside 0 to 1 are clamped, and NaN fills nothing.
    const double filled = std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0) * 360;
    geometry.valueArc = {0.0, filled, ChartColourToArgb(colour)};
    geometry.restArc = {filled, 360 - filled, kRingRestArgb};
    geometry.text = RingPercentText(value);
    // A figure is wider than the placeholder, so it starts further left to stay near the centre.
    geometry.textTopLeft = HasFigure(value) ? centre - QPoint(20, 10) : centre - QPoint(10, 10);
    return geometry;
}
