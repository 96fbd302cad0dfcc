#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// "Service & Repair" entry menu of the panel models.
namespace RepairEntry {
inline constexpr char BtnFixLocal[] = "Btn_fix_local";
inline constexpr char BtnFixCode[] = "Btn_fix_code";
inline constexpr char BtnFixRecord[] = "Btn_fix_record";
inline constexpr char BtnFixBack[] = "Btn_fix_back";
inline constexpr char FixRegTip[] = "fixreg_tip";
} // namespace RepairEntry
