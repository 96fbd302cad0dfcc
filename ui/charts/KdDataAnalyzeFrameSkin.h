#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// Data analysis dialog (the monitor dashboard): the dashboard's charts and
// legend, a hint line and the close control, which is the back key on the
// keypads.
namespace AnalysisWindow {
inline constexpr char LabBottom[] = "Lab_bottom";
inline constexpr char BtnClose[] = "Btn_close";
} // namespace AnalysisWindow
