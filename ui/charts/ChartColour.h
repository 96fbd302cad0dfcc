#pragma once

#include <cstdint>
#include <map>
#include <string>

// A chart colour as the charts' owners give it: a Windows COLORREF
// (0x00BBGGRR). The top byte carries nothing; charts draw every colour opaque.
using ChartColour = std::uint32_t;

// Colours of the states or slices of a chart, by name.
using ChartColourMap = std::map<std::string, ChartColour>;

// Returns `colour` as the opaque ARGB value 0xFFRRGGBB.
constexpr std::uint32_t ChartColourToArgb(ChartColour colour)
{
    const std::uint32_t red = colour & 0xFFu;
    const std::uint32_t green = (colour >> 8) & 0xFFu;
    const std::uint32_t blue = (colour >> 16) & 0xFFu;
    return 0xFF000000u | (red << 16) | (green << 8) | blue;
}

// Returns the ARGB colour that `colours` gives `name`; a name missing from the
// map is black.
inline std::uint32_t ChartColourOf(const ChartColourMap& colours, const std::string& name)
{
    const auto found = colours.find(name);
    return ChartColourToArgb(found == colours.end() ? 0 : found->second);
}
