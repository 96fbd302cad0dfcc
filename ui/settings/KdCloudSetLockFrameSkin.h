#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// Version lock dialog of the settings menu.
namespace LockDialog {
inline constexpr char BtnCancel[] = "Btn_sys_Cancle";
inline constexpr char LabelTip[] = "Label_lock_tip";
inline constexpr char BtnLock[] = "Btn_sys_lock";
inline constexpr char BtnUnlock[] = "Btn_sys_unlock";
} // namespace LockDialog
