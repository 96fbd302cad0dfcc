#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// The day's charts and their legend. The panel menu screen and the data
// analysis dialog use the same names.
namespace DashboardControls {
inline constexpr char TimeLine1[] = "TimeLine1";
inline constexpr char Pie1[] = "Pie1";
inline constexpr char CirCle1[] = "CirCle1";
inline constexpr char CirCle2[] = "CirCle2";
inline constexpr char Line1[] = "Line1";
inline constexpr char LabRun[] = "Lab_Run";
inline constexpr char LabIdle[] = "Lab_Idle";
inline constexpr char LabEstop[] = "Lab_Estop";
inline constexpr char LabOff[] = "Lab_Off";
inline constexpr char LabReserve[] = "Lab_Reserve";
} // namespace DashboardControls
