#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// Desktop page "datamanage" (tab 1).
namespace DataManageTab {
inline constexpr char Inform[] = "m_inform";
inline constexpr char LabStatus[] = "Lab_status";
inline constexpr char LabMTip[] = "Lab_mtip";
inline constexpr char LabMStatus[] = "Lab_mstatus";
inline constexpr char LabMNTip[] = "Lab_mntip";
inline constexpr char LabNum[] = "Lab_num";
inline constexpr char TreeMtc[] = "Tree_MTC";
inline constexpr char TreeOpcUa[] = "Tree_OPCUA";
inline constexpr char TreeBackup[] = "Tree_Backup";
inline constexpr char CkbMtc[] = "CKB_MtC";
inline constexpr char CkbOpcUa[] = "CKB_OPCUA";
inline constexpr char CkbBackup[] = "CKB_Backup";
inline constexpr char TipBackup[] = "Tip_Backup";
// Images a backup switch shows as its selected state after a change.
inline constexpr char CheckedImage[] = "checked.png";
inline constexpr char UncheckedImage[] = "unchecked.png";
} // namespace DataManageTab
