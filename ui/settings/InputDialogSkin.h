#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// The input dialogs of the settings menu (sampling period, server address).
namespace InputDialog {
inline constexpr char BtnOk[] = "Btn_OK";
inline constexpr char BtnCancel[] = "Btn_Cancle";
inline constexpr char LabTip[] = "Lab_tip";
inline constexpr char EditTime[] = "Edit_time";
inline constexpr char EditIp[] = "Edit_IP";
} // namespace InputDialog
