/*
 * Turns laid-out chart geometry into Qt painting. BeginChartSurface sets up a clipped, white,
 * translated painter, and one draw function per chart paints its geometry. They share helpers for
 * pixel-exact black lines, text placed by its top-left corner and arcs whose angles turn
 * clockwise.
 */
#include "ui/charts/ChartPainting.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kBlack(0, 0, 0);

QColor Argb(std::uint32_t argb)
{
    return QColor::fromRgba(argb);
}

// A 1-pixel line between whole-pixel coordinates covers exactly the pixels
// those coordinates name (not the two rows or columns either side), and stops
// before its end point.
void DrawPixelLine(QPainter& painter, const QLine& line)
{
    painter.setPen(QPen(kBlack, 1.0, Qt::SolidLine, Qt::FlatCap));
    // With antialiasing, a pixel's centre is half a pixel in from its integer corner: (0,5)-(10,5)
    // becomes (0.5,5.5)-(10.5,5.5), which covers row 5 alone.
    const QPointF half(0.5, 0.5);
    painter.drawLine(QLineF(QPointF(line.p1()) + half, QPointF(line.p2()) + half));
}

// Draws `text` with its top-left corner at `topLeft`.
void DrawTextAt(QPainter& painter, const QPoint& topLeft, const QString& text)
{
    painter.setPen(kBlack);
    // drawText takes the baseline, so adding the ascent moves the text down until its top sits at
    // topLeft.
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + painter.fontMetrics().ascent()), text);
}

void DrawTicks(QPainter& painter, const std::vector<ChartTick>& ticks)
{
    for (const ChartTick& tick : ticks) {
        DrawPixelLine(painter, tick.line);
        DrawTextAt(painter, tick.labelTopLeft, tick.label);
    }
}

// Angles of the geometries grow clockwise on the screen; Qt's grow
// counter-clockwise.
void DrawArc(QPainter& painter, const QRectF& bounds, const ChartArc& arc, int penWidth)
{
    painter.setPen(QPen(Argb(arc.argb), penWidth, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    // Moving to the arc's start first keeps the path from beginning with a line drawn from (0, 0).
    path.arcMoveTo(bounds, -arc.startAngle);
    path.arcTo(bounds, -arc.startAngle, -arc.sweepAngle);
    painter.drawPath(path);
}

} // namespace

void BeginChartSurface(QPainter& painter, const QRect& surface)
{
    // IntersectClip keeps whatever clip the caller already set. The fill comes before translate
    // because surface is in window coordinates.
    painter.setClipRect(surface, Qt::IntersectClip);
    painter.fillRect(surface, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.translate(surface.topLeft());
}

void DrawTimeLine(QPainter& painter, const TimeLineGeometry& geometry)
{
    for (const TimeLineBlock& block : geometry.blocks) {
        painter.fillRect(block.rect, Argb(block.argb));
    }
    const QRect& bar = geometry.outline;
    painter.setPen(QPen(kBlack, 1.0));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel offset puts the 1-pixel outline on whole pixels, as DrawPixelLine does for
    // lines.
    painter.drawRect(QRectF(bar.x() + 0.5, bar.y() + 0.5, bar.width(), bar.height()));
}

void DrawPie(QPainter& painter, const PieGeometry& geometry)
{
    painter.setPen(Qt::NoPen);
    for (const ChartArc& slice : geometry.slices) {
        // Empty slices, which come from zero or invalid durations, are skipped so they leave no
        // stray edge from the centre.
        if (slice.sweepAngle <= 0.0) {
            continue;
        }
        // The path starts at the centre, arcTo adds the edge out to the arc, and closeSubpath adds
        // the edge back, giving a wedge.
        QPainterPath path(geometry.bounds.center());
        path.arcTo(geometry.bounds, -slice.startAngle, -slice.sweepAngle);
        path.closeSubpath();
        painter.fillPath(path, Argb(slice.argb));
    }
}

void DrawRing(QPainter& painter, const RingGeometry& geometry)
{
    // Each arc is stroked only when it sweeps: a value of 0 draws just the rest arc, and a full
    // value draws just the value arc.
    if (geometry.valueArc.sweepAngle > 0.0) {
        DrawArc(painter, geometry.bounds, geometry.valueArc, geometry.penWidth);
    }
    if (geometry.restArc.sweepAngle > 0.0) {
        DrawArc(painter, geometry.bounds, geometry.restArc, geometry.penWidth);
    }
    DrawTextAt(painter, geometry.textTopLeft, geometry.text);
}

void DrawLineChart(QPainter& painter, const LineChartGeometry& geometry)
{
    DrawPixelLine(painter, geometry.horizontalAxis);
    DrawPixelLine(painter, geometry.verticalAxis);
    DrawTicks(painter, geometry.countTicks);
    DrawTicks(painter, geometry.hourTicks);
    // Series are drawn in list order, so a later one covers an earlier one where they cross.
    for (const ChartPolyline& polyline : geometry.series) {
        painter.setPen(QPen(Argb(polyline.argb), 1.0));
        painter.drawPolyline(polyline.points);
    }
}
