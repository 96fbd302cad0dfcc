#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// Drive switch of the panel models.
namespace SetDriveDialog {
inline constexpr char LabCloud[] = "Lab_Cloud";
inline constexpr char LabTip[] = "Lab_tip";
inline constexpr char BtnEnable[] = "Btn_Enable";
inline constexpr char BtnPause[] = "Btn_Pause";
inline constexpr char BtnCancel[] = "Btn_Cancle";
} // namespace SetDriveDialog
