#pragma once

#include "ui/framework/DeviceRecordLabels.h"

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// The device and contact form of a repair report.
namespace RepairForm {
using namespace DeviceRecordLabels;
inline constexpr char LabTips[] = "Lab_tips";
inline constexpr char LabWarn[] = "Lab_warn";
inline constexpr char LabItems[] = "Lab_itmes";
inline constexpr char BtnEdit[] = "Btn_edit";
inline constexpr char BtnRefresh[] = "Btn_refresh";
inline constexpr char BtnCancel[] = "Btn_cancel";
inline constexpr char BtnNext[] = "Btn_next";
inline constexpr char GbFrame[] = "GB_Frame";
inline constexpr char TextDev[] = "Text_Dev";
inline constexpr char TextType[] = "Text_Type";
} // namespace RepairForm
