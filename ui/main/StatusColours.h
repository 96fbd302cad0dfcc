#pragma once

#include "toolkit/WinDefs.h"

// How a status row shows a state: the state label's text colour and the two
// background colours of its lamp (32-bit ARGB).
struct StatusColours {
    DuiLib::DWORD text;
    DuiLib::DWORD lamp;
    DuiLib::DWORD lamp2;

    bool operator==(const StatusColours&) const = default;
};

namespace StatusColour {
inline constexpr StatusColours Green {0xFF18BA17, 0xFF9CFC9B, 0xFF14D314}; // working
inline constexpr StatusColours Red {0xFFE00001, 0xFFFF9997, 0xFFDF0100}; // fault
inline constexpr StatusColours Orange {0xFFEEA034, 0xFFFFD186, 0xFFF49600}; // idle, waiting
inline constexpr StatusColours Grey {0xFF909090, 0xFFD5D5D5, 0xFF929292}; // switched off

// Row plates while the adapter runs, and while it does not.
inline constexpr DuiLib::DWORD kPlateRunning = 0xFFE3E3E3;
inline constexpr DuiLib::DWORD kPlateStopped = 0xFFEEEEEE;
} // namespace StatusColour
