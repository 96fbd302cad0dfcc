#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// Skin element names that the builder callbacks turn into custom controls.
namespace SkinElements {
inline constexpr char DataManage[] = "DataManaget";
inline constexpr char Remote[] = "Remote";
inline constexpr char OnlineFix[] = "OnlineFix";
inline constexpr char DataAnalyze[] = "DataAnalyze";
inline constexpr char SystemSet[] = "SystemSet";
inline constexpr char DeviceDisk[] = "DeviceDisk";
inline constexpr char TimeLine[] = "TimeLine";
inline constexpr char CirCle[] = "CirCle";
inline constexpr char Pie[] = "Pie";
inline constexpr char Line[] = "Line";
} // namespace SkinElements
