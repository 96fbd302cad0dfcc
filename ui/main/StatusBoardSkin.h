#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// The status overview, on every face of the main window: a row layout, a
// state label, a colour marker and the service's name per service.
namespace StatusOverview {
struct Row {
    const char* layout;
    const char* label;
    const char* marker;
    const char* caption;
};
inline constexpr Row Adapter {"HLayout_Adapter", "Lab_AStatus", "Color_AStatus", "Lab_AName"};
inline constexpr Row KdCloud {"HLayout_KdCloud", "Lab_NStatus", "Color_NStatus", "Lab_NName"};
inline constexpr Row Remote {"HLayout_Oray", "Lab_SStatus", "Color_SStatus", "Lab_SName"};
inline constexpr Row Drive {"HLayout_Devicedisk", "Lab_DStatus", "Color_DStatus", "Lab_DName"};
inline constexpr Row Mtc {"HLayout_MTC", "Lab_MStatus", "Color_MStatus", "Lab_MName"};
inline constexpr Row OpcUa {"HLayout_OPCUA", "Lab_OStatus", "Color_OStatus", "Lab_OName"};
inline constexpr Row Backup {"HLayout_Backup", "Lab_BStatus", "Color_BStatus", "Lab_BName"};
inline constexpr Row kRows[] = {Adapter, KdCloud, Remote, Drive, Mtc, OpcUa, Backup};
} // namespace StatusOverview
