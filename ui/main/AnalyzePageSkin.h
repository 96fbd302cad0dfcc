#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// Desktop page "analyze" (tab 5).
namespace AnalyzePage {
inline constexpr char BtnTable[] = "Btn_table";
inline constexpr char LabOpenRate[] = "LabOpenRate";
inline constexpr char LabOeeRate[] = "LabOeeRate";
inline constexpr char LabRuntime[] = "LabRuntime";
inline constexpr char LabIdletime[] = "LabIdletime";
inline constexpr char LabEstopTime[] = "LabEstopTime";
inline constexpr char LabOfflineTime[] = "LabOfflineTime";
inline constexpr char LabErrorNum[] = "LaberrorNum";
inline constexpr char LabWarnNum[] = "LabWarnNum";
inline constexpr char LabInfoNum[] = "LabInfoNum";
} // namespace AnalyzePage
