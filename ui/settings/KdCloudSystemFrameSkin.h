#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// "System Setup" menu of the panel models.
namespace SystemMenu {
inline constexpr char BtnLang[] = "Btn_sys_lang";
inline constexpr char BtnIp[] = "Btn_sys_ip";
inline constexpr char BtnData[] = "Btn_sys_data";
inline constexpr char BtnAnalyse[] = "Btn_sys_analyse";
inline constexpr char BtnVersion[] = "Btn_sys_version";
inline constexpr char BtnLog[] = "Btn_sys_log";
inline constexpr char BtnBack[] = "Btn_sys_back";
} // namespace SystemMenu
