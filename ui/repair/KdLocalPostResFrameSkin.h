#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// The repair ID of a sent report.
namespace RepairResult {
inline constexpr char TextRid[] = "Text_rid";
inline constexpr char BtnBack[] = "Btn_Back";
} // namespace RepairResult
