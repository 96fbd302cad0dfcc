#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// Desktop page "remote" (tab 2).
namespace RemotePage {
inline constexpr char LabFirst[] = "Lab_first";
inline constexpr char LabRFirst[] = "Lab_rfirst";
inline constexpr char LabRSecond[] = "Lab_rsecond";
inline constexpr char GbKdCloud[] = "GB_KdCloud";
inline constexpr char GbRemote[] = "GB_Remote";
inline constexpr char GbFrame[] = "GB_Frame";
inline constexpr char LabAccount[] = "Lab_account";
inline constexpr char TxtAccount[] = "Txt_Account";
inline constexpr char TreeKdCloud[] = "Tree_KdCloud";
inline constexpr char TreeRemote[] = "Tree_Remote";
inline constexpr char CkbKdCloud[] = "CKB_KdCloud";
inline constexpr char CkbRemote[] = "CKB_Remote";
inline constexpr char LabRStatus[] = "Lab_rstatus";
inline constexpr char LabNStatus[] = "Lab_nstatus";
inline constexpr char TextNTip[] = "Text_Ntip";
inline constexpr char BtnRemote[] = "Btn_remote";
inline constexpr char BtnKdCloud[] = "Btn_kdcloud";
inline constexpr char BtnBindManage[] = "Btn_bindManage";
} // namespace RemotePage
