#pragma once

#include "toolkit/WinDefs.h"

#include <string>

// What a settings operation reports to the operator: a text of the current
// language (ANSI) and whether it is good news, which picks its colour.
struct SettingResult {
    static constexpr DuiLib::DWORD kSuccessColour = 0xFF008AF5;
    static constexpr DuiLib::DWORD kFailureColour = 0xFFFF2D2D;

    bool success = false;
    std::string text;

    DuiLib::DWORD Colour() const { return success ? kSuccessColour : kFailureColour; }
};
