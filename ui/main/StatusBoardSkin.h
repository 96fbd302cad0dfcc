#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// The status overview, on every face of the main window: a row layout, a
// state label and a colour marker per service.
namespace StatusOverview {
struct Row {
    const char* layout;
    const char* label;
    const char* marker;
};
inline constexpr Row Adapter {"HLayout_Adapter", "Lab_AStatus", "Color_AStatus"};
inline constexpr Row KdCloud {"HLayout_KdCloud", "Lab_NStatus", "Color_NStatus"};
inline constexpr Row Remote {"HLayout_Oray", "Lab_SStatus", "Color_SStatus"};
inline constexpr Row Drive {"HLayout_Devicedisk", "Lab_DStatus", "Color_DStatus"};
inline constexpr Row Mtc {"HLayout_MTC", "Lab_MStatus", "Color_MStatus"};
inline constexpr Row OpcUa {"HLayout_OPCUA", "Lab_OStatus", "Color_OStatus"};
inline constexpr Row Backup {"HLayout_Backup", "Lab_BStatus", "Color_BStatus"};
inline constexpr Row kRows[] = {Adapter, KdCloud, Remote, Drive, Mtc, OpcUa, Backup};
} // namespace StatusOverview
