#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// The problem description of a repair report; the attachment controls are
// on the desktop skins only, the tip label on the panel skins only.
namespace RepairProblem {
inline constexpr char BtnFront[] = "Btn_front";
inline constexpr char BtnCancel[] = "Btn_cancel";
inline constexpr char BtnNext[] = "Btn_next";
inline constexpr char BtnPost[] = "Btn_post";
inline constexpr char TextProblem[] = "Text_Problem";
inline constexpr char BtnAdd[] = "Btn_add";
inline constexpr char ListFilename[] = "List_Filename";
inline constexpr char BtnDelete[] = "Btn_delete";
inline constexpr char LabProTip[] = "Lab_Pro_Tip";
} // namespace RepairProblem
