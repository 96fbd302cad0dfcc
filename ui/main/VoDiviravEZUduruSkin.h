#pragma once

#include "ui/framework/DeviceRecordLabels.h"

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// Main window, desktop face: navigation, tab layout and the device page.
namespace MainDesktop {
using namespace DeviceRecordLabels;
inline constexpr char Switch[] = "switch";
inline constexpr char Select[] = "select";
inline constexpr char CloseBtn[] = "closebtn";
inline constexpr char OptDevInfo[] = "m_devinfo";
inline constexpr char OptDataMag[] = "m_datamag";
inline constexpr char OptRemote[] = "m_remote";
inline constexpr char OptOlFix[] = "m_olfix";
inline constexpr char OptDAnalyze[] = "m_danalyze";
inline constexpr char OptDeviceDisk[] = "m_devicedisk";
inline constexpr char OptSystemSet[] = "m_systemset";
inline constexpr char TextDev[] = "Text_Dev";
inline constexpr char TextType[] = "Text_Type";
inline constexpr char LabTips[] = "Lab_tips";
inline constexpr char LabItems[] = "Lab_itmes";
inline constexpr char BtnEdit[] = "Btn_edit";
} // namespace MainDesktop

// Main window, panel faces: the soft keys F1 to F7 and the hint line.
namespace MainPanel {
inline constexpr char BtnDevInfo[] = "btn_devinfo";
inline constexpr char BtnDataMag[] = "btn_datamag";
inline constexpr char BtnRemoteMonitor[] = "btn_remoteMonitor";
inline constexpr char BtnFixRegister[] = "btn_fixregister";
inline constexpr char BtnKdDrive[] = "btn_kddrive";
inline constexpr char BtnSystemSet[] = "btn_systemset";
inline constexpr char BtnClose[] = "btn_close";
inline constexpr char LabBottom[] = "Lab_bottom";
// The soft key of function key n is kSoftKeys[n - 1].
inline constexpr const char* kSoftKeys[]
    = {BtnDevInfo, BtnDataMag, BtnRemoteMonitor, BtnFixRegister, BtnKdDrive, BtnSystemSet, BtnClose};
} // namespace MainPanel
