#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// The two-way choice dialogs of the settings menu (language, data analysis).
namespace ChoiceDialog {
inline constexpr char BtnUp[] = "Btn_sys_Up";
inline constexpr char BtnDown[] = "Btn_sys_Down";
inline constexpr char BtnOk[] = "Btn_sys_OK";
inline constexpr char BtnCancel[] = "Btn_sys_Cancle";
inline constexpr char LabelTip[] = "Label_Sys_tip";
inline constexpr char OptChinese[] = "Opt_sys_Ch";
inline constexpr char OptEnglish[] = "Opt_sys_En";
inline constexpr char OptOpen[] = "Opt_sys_open";
inline constexpr char OptClose[] = "Opt_sys_close";
} // namespace ChoiceDialog
