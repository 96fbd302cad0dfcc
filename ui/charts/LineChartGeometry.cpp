/*
 * Computes the line chart's geometry from its axes and series. It scans all points for the largest
 * count, derives pixels per count and per hour from the axis lengths, lays out count and hour
 * ticks, then turns each series into a polyline that starts at the origin. Only tick positions are
 * rounded to whole pixels.
 */
#include "ui/charts/LineChartGeometry.h"

#include "ui/charts/ChartLimits.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kMaxCountTicks = 6;
constexpr int kLastHour = 23;
constexpr int kCountTickLength = 6;
constexpr int kHourTickLength = 5;

// Lines and labels are placed on whole pixels; the nearest one keeps a tick
// within half a pixel of the points it marks.
int Pixel(double coordinate)
{
    return static_cast<int>(std::lround(ClampExtent(coordinate)));
}

QString Format(const char* format, double value)
{
    char text[400];
    std::snprintf(text, sizeof text, format, value);
    return QString::fromLatin1(text);
}

void LayOutCountTicks(LineChartGeometry& geometry, QPoint origin, int height, int largest)
{
    if (largest <= 0) {
        return;
    }
    // The scale never exceeds six ticks. With M 12 and a height of 120 there are six ticks 20
    // pixels apart, labelled 2.0 to 12.0. With M 3 and a height of 90 there are three ticks 30
    // apart, labelled 1.0, 2.0 and 3.0.
    const int ticks = std::min(largest, kMaxCountTicks);
    const double tickStep = static_cast<double>(height) / ticks;
    const double labelStep = largest > kMaxCountTicks ? static_cast<double>(largest) / kMaxCountTicks : 1.0;
    for (int i = 1; i <= ticks; ++i) {
        const int y = Pixel(origin.y() - i * tickStep);
        // The tick runs 6 pixels right of the axis; its label sits 20 pixels left of the axis and
        // 6 above the tick.
        geometry.countTicks.push_back({QLine(origin.x(), y, origin.x() + kCountTickLength, y),
            Format("%.1f", i * labelStep), QPoint(origin.x() - 20, y - 6)});
    }
}

void LayOutHourTicks(LineChartGeometry& geometry, QPoint origin)
{
    for (int hour = 0; hour <= kLastHour; ++hour) {
        // Hour 0 lands on the origin and hour 23 on xEnd: with an axis 230 pixels long, ticks are
        // 10 pixels apart. Ticks rise 5 pixels above the axis, with labels 5 below it.
        const int x = Pixel(origin.x() + hour * geometry.pixelsPerHour);
        geometry.hourTicks.push_back({QLine(x, origin.y(), x, origin.y() - kHourTickLength),
            QString::number(hour), QPoint(x - 10, origin.y() + 5)});
    }
}

} // namespace

LineChartGeometry LayOutLineChart(QPoint origin, QPoint xEnd, QPoint yEnd, std::span<const LineSeries> series)
{
    LineChartGeometry geometry;
    geometry.horizontalAxis = QLine(origin, xEnd);
    geometry.verticalAxis = QLine(origin, yEnd);

    bool anyPoint = false;
    // Starting at INT_MIN lets a negative count still be found as the largest; anyPoint, not
    // largest, tells whether there was any data.
    int largest = INT_MIN;
    for (const LineSeries& line : series) {
        for (const auto& point : line.points) {
            anyPoint = true;
            largest = std::max(largest, point.second);
        }
    }
    if (!anyPoint) {
        return geometry;
    }

    const int height = origin.y() - yEnd.y();
    // With no positive count, every point lies on the horizontal axis and the count scale has no
    // ticks.
    geometry.pixelsPerCount = largest > 0 ? static_cast<double>(height) / largest : 0.0;
    geometry.pixelsPerHour = static_cast<double>(xEnd.x() - origin.x()) / kLastHour;
    LayOutCountTicks(geometry, origin, height, largest);
    LayOutHourTicks(geometry, origin);

    for (const LineSeries& line : series) {
        ChartPolyline polyline;
        polyline.argb = ChartColourToArgb(line.colour);
        polyline.points.reserve(static_cast<qsizetype>(line.points.size()) + 1);
        // Each line starts at the origin, so its first segment rises from hour 0, count 0 to its
        // first point.
        polyline.points.append(QPointF(origin));
        for (const auto& [hour, count] : line.points) {
            // Points are not rounded, unlike ticks, but are clamped so absurd counts stay within
            // drawable coordinates.
            polyline.points.append(QPointF(ClampExtent(origin.x() + hour * geometry.pixelsPerHour),
                ClampExtent(origin.y() - count * geometry.pixelsPerCount)));
        }
        geometry.series.push_back(std::move(polyline));
    }
    return geometry;
}
