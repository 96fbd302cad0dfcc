#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// The details of one repair record.
namespace RepairDetails {
inline constexpr char TextDate[] = "Text_Date";
inline constexpr char TextRepNo[] = "Text_RepNo";
inline constexpr char TextState[] = "Text_State";
inline constexpr char TextHandler[] = "Text_Handler";
inline constexpr char TextProblem[] = "Text_Problem";
inline constexpr char BtnBack[] = "Btn_Back";
} // namespace RepairDetails
