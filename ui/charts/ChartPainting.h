#pragma once

#include "ui/charts/LineChartGeometry.h"
#include "ui/charts/PieGeometry.h"
#include "ui/charts/RingGeometry.h"
#include "ui/charts/TimeLineGeometry.h"

#include <QRect>

class QPainter;

// Drawing of laid-out charts. Each function draws what its geometry holds and
// nothing else, in the painter's current coordinates; the painter should be
// antialiased.

// Prepares `painter` for a chart whose surface is `surface` (window
// coordinates): clips to it, fills it white, antialiases, and moves the
// origin to its top-left corner. The caller saves and restores the painter.
void BeginChartSurface(QPainter& painter, const QRect& surface);

void DrawTimeLine(QPainter& painter, const TimeLineGeometry& geometry);
void DrawPie(QPainter& painter, const PieGeometry& geometry);
void DrawRing(QPainter& painter, const RingGeometry& geometry);
void DrawLineChart(QPainter& painter, const LineChartGeometry& geometry);
