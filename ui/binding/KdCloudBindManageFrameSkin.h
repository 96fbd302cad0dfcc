#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// The bind management dialog. Each of the kRows list rows is made of the row
// prefixes followed by the row's number ("BindName_0" ... "BindName_7"); the
// desktop rows also hold a release button "Operate_" + number.
namespace BindManageDialog {
inline constexpr int kRows = 8;
inline constexpr char BtnPrePage[] = "Btn_PreBindPage";
inline constexpr char BtnNextPage[] = "Btn_NextBindPage";
inline constexpr char ListBind[] = "List_Bind";
inline constexpr char BtnSetManager[] = "Btn_SetBindManager";
inline constexpr char BtnRelease[] = "Btn_ReleaseBind"; // keypad models only
inline constexpr char BtnBack[] = "Btn_Bind_Back";
inline constexpr char LabelInfoAccount[] = "Label_InfoAcount";
inline constexpr char LabelAccountTip[] = "Label_AcountTip";
inline constexpr char LabTip[] = "Lab_Tip";
inline constexpr char BtnRefresh[] = "Btn_Refresh";
inline constexpr char LabelAdminName[] = "Label_AccountName";
inline constexpr char LabelAccountNum[] = "Label_AcountNum";
inline constexpr char RowType[] = "BindType_";
inline constexpr char RowAccount[] = "BindAcount_";
inline constexpr char RowName[] = "BindName_";
inline constexpr char RowPhone[] = "BindPhone_";
inline constexpr char RowPermission[] = "BindPermission_";
inline constexpr char RowOperate[] = "Operate_"; // desktop only
} // namespace BindManageDialog
