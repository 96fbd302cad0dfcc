/*
 * Turns a day's state durations into side-by-side coloured rectangles along a bar. Each width is
 * truncated to whole pixels, and the dropped fractions are paid back through a running carry.
 */
#include "ui/charts/TimeLineGeometry.h"

#include "ui/charts/ChartLimits.h"

#include <cmath>

TimeLineGeometry LayOutTimeLine(
    const QRect& bar, const ChartData::StateValues& segments, const ChartColourMap& colours)
{
    TimeLineGeometry geometry;
    geometry.outline = bar;
    const double pixelsPerSecond = bar.width() / kSecondsPerDay;
    double carry = 0.0;
    int x = bar.left();
    geometry.blocks.reserve(segments.size());
    for (const auto& [state, seconds] : segments) {
        const double exact = ClampExtent(ValidDuration(seconds) * pixelsPerSecond);
        const double whole = std::trunc(exact);
        carry += exact - whole;
        int width = static_cast<int>(whole);
        // The carry must be strictly above one. With blocks of 1.5 px each, the carry runs 0.5,
        // 1.0, 1.5, so the widths are 1, 1 and 2, and the carry falls back to 0.5.
        if (carry > 1.0) {
            carry -= 1.0;
            ++width;
        }
        geometry.blocks.push_back({QRect(x, bar.top(), width, bar.height()), ChartColourOf(colours, state)});
        x = static_cast<int>(ClampExtent(static_cast<double>(x) + width));
    }
    return geometry;
}
