#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// Desktop page "onlinefix" (tab 3). List line n holds the controls prefix + n.
namespace RepairTab {
inline constexpr char LabPost[] = "Lab_post";
inline constexpr char LabPostCode[] = "Lab_postcode";
inline constexpr char LabWarn[] = "Lab_warn";
inline constexpr char BtnPost[] = "Btn_post";
inline constexpr char BtnPostCode[] = "Btn_postcode";
inline constexpr char RTip[] = "m_rtip";
inline constexpr char ListStatus[] = "List_status";
inline constexpr char ListFix[] = "List_fix";
inline constexpr char BtnPrePage[] = "Btn_PrePage";
inline constexpr char BtnNextPage[] = "Btn_NextPage";
inline constexpr int kLines = 8;
inline constexpr char FixItem[] = "FixItem_";
inline constexpr char FixDate[] = "FixDate_";
inline constexpr char FixCode[] = "FixCode_";
inline constexpr char FixStatus[] = "FixStatus_";
inline constexpr char FixName[] = "FixName_";
inline constexpr char FixLook[] = "FixLook_";
} // namespace RepairTab
