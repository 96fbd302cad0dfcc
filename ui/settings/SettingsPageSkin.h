#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// Desktop page "systemset" (tab 7).
namespace SettingsTab {
inline constexpr char CobLanguage[] = "Cob_Language";
inline constexpr char EditIp[] = "Edit_IP";
inline constexpr char BtnOk[] = "Btn_OK";
inline constexpr char EditTime[] = "Edit_time";
inline constexpr char BtnTok[] = "Btn_TOK";
inline constexpr char OptOpen[] = "Opt_open";
inline constexpr char OptClose[] = "Opt_close";
inline constexpr char CkbLock[] = "CKB_Lock";
} // namespace SettingsTab
