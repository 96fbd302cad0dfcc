#pragma once

#include "link/ChartData.h"
#include "ui/charts/ChartColour.h"

#include <QLine>
#include <QPoint>
#include <QPolygonF>
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

// One series of the line chart: (hour 0 to 23, count) points in drawing
// order, and its colour.
struct LineSeries {
    ChartData::CountItems points;
    ChartColour colour = 0;
};

// A scale mark: a short line and its label, whose top-left corner is at
// `labelTopLeft`.
struct ChartTick {
    QLine line;
    QString label;
    QPoint labelTopLeft;
};

// A series as drawn: a polyline from the origin through its points.
struct ChartPolyline {
    QPolygonF points;
    std::uint32_t argb = 0;
};

// What the line chart draws. Axes and ticks are 1-pixel black lines on whole
// pixels; the series are 1.0-wide lines in their colours.
struct LineChartGeometry {
    QLine horizontalAxis;
    QLine verticalAxis;
    std::vector<ChartTick> countTicks; // bottom to top
    std::vector<ChartTick> hourTicks; // hours 0 to 23
    std::vector<ChartPolyline> series;
    double pixelsPerCount = 0.0;
    double pixelsPerHour = 0.0;
};

// Lays out the chart whose axes run from `origin` to `xEnd` (hours 0 to 23)
// and from `origin` to `yEnd` (counts). The largest count M of all series
// sets the vertical scale: above 6 it gets six ticks labelled in steps of
// M / 6 ("%.1f"), otherwise one tick per count, and M reaches `yEnd`.
// When no series has a point, only the axes are laid out. When M is 0 or
// less, there are no count ticks and all points lie on the horizontal axis.
LineChartGeometry LayOutLineChart(
    QPoint origin, QPoint xEnd, QPoint yEnd, std::span<const LineSeries> series);
