#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// Data management dialog of the panel models.
namespace DataManageDialog {
inline constexpr char LabInform[] = "Lab_Inform";
inline constexpr char TextMtc[] = "Text_MTC";
inline constexpr char LabMtc[] = "Lab_MTC";
inline constexpr char LabMStatus[] = "Lab_mstatus";
inline constexpr char LabNum[] = "Lab_num";
inline constexpr char LabMTip[] = "Lab_mtip";
inline constexpr char LabNTip[] = "Lab_ntip";
inline constexpr char TextOpcUa[] = "Text_OPCUA";
inline constexpr char LabOpcUa[] = "Lab_OPCUA";
inline constexpr char TextBackup[] = "Text_Backup";
inline constexpr char LabBackup[] = "Lab_Backup";
inline constexpr char TipBackup[] = "Tip_Backup";
inline constexpr char BtnMtc[] = "Btn_MTC";
inline constexpr char BtnOpcUa[] = "Btn_OPCUA";
inline constexpr char BtnBackup[] = "Btn_Backup";
inline constexpr char BtnBack[] = "Btn_Back";
} // namespace DataManageDialog
