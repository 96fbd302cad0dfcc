#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// The remote dialog of the panel models.
namespace RemoteDialog {
inline constexpr char TextKdCloud[] = "Text_KdCloud"; // data transmission to the cloud
inline constexpr char TextNStatus[] = "Text_NStatus"; // cloud connection
inline constexpr char TextRStatus[] = "Text_RStatus"; // remote-support service
inline constexpr char TextRConnect[] = "Text_Rconnect";
inline constexpr char TextNTip[] = "Text_Ntip";
inline constexpr char BtnKdCloud[] = "Btn_kdcloud";
inline constexpr char BtnBind[] = "Btn_bind";
inline constexpr char BtnBindManage[] = "Btn_bindManage";
inline constexpr char BtnRemote[] = "Btn_remote";
inline constexpr char BtnBack[] = "Btn_back";
inline constexpr char BtnBackUpper[] = "Btn_Back";
inline constexpr char LabRemote[] = "Lab_remote";
inline constexpr char LabRFirst[] = "Lab_rfirst";
inline constexpr char LabRSecond[] = "Lab_rsecond";
inline constexpr char LabAccount[] = "Lab_account";
inline constexpr char LabFirst[] = "Lab_first";
inline constexpr char LabSecond[] = "Lab_second";
} // namespace RemoteDialog
