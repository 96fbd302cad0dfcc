#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// The remote-support dialog, on every model.
namespace OrayDialog {
inline constexpr char BtnRefresh[] = "Btn_ORefresh"; // new password
inline constexpr char BtnReturn[] = "Btn_OReturn";
inline constexpr char BtnDisconnect[] = "Btn_DisConnect"; // end of support
inline constexpr char TextId[] = "Text_ID"; // support code
inline constexpr char TextVCode[] = "Text_VCode"; // support password
inline constexpr char TextStatus[] = "Text_Status";
inline constexpr char LabTitle[] = "Lab_OTitle";
inline constexpr char LabTip[] = "Lab_OTip";
inline constexpr char LabTips[] = "Lab_OTips";
inline constexpr char LabId[] = "Lab_ID";
inline constexpr char LabVCode[] = "Lab_VCode";
inline constexpr char LabStatus[] = "Lab_Status";
// Why the service could not be asked or told (our own addition).
inline constexpr char LabProblem[] = "Lab_OProblem";
} // namespace OrayDialog
