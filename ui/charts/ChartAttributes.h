#pragma once

#include <QPoint>
#include <cstddef>
#include <string_view>
#include <vector>

// Returns the first `count` integers of a skin attribute value such as
// "10,20,300,200": decimal integers, each followed by one separator character
// (any character). A missing or malformed number reads as 0, a number beyond
// the range of int as the nearest int.
std::vector<int> ParseChartInts(std::string_view value, std::size_t count);

// Returns "x,y" as a point (see ParseChartInts).
QPoint ParseChartPoint(std::string_view value);

// Where a round chart sits inside its surface: skin attributes "Org" (centre
// x, y; default 0, 0) and "rad" (radius in whole pixels; default 50).
struct ChartCircle {
    QPoint origin;
    double radius = 50.0;

    // Takes "Org" or "rad" and returns true; returns false for any other
    // attribute.
    bool SetAttribute(std::string_view name, std::string_view value);
};
