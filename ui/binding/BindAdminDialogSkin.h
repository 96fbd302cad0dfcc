#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// The administrator's password dialog ("logout" skin): the administrator
// check before binding, and removing the administrator.
namespace AdminPasswordDialog {
inline constexpr char BtnExit[] = "Btn_Exit";
inline constexpr char BtnCancel[] = "Btn_SetBind_Cancel";
inline constexpr char LabPrompt[] = "Lab_Btip";
inline constexpr char LabelOldAccount[] = "Label_OldAcount";
inline constexpr char EditOldPwd[] = "Edit_OldPwd";
inline constexpr char LabWarn[] = "Lab_Warn";
inline constexpr char LabPasswordTip[] = "Lab_Ptip";
} // namespace AdminPasswordDialog

// Setting an administrator when none is set ("login" skin).
namespace AdminLoginDialog {
inline constexpr char EditNewAccount[] = "Edit_NewAccount";
inline constexpr char EditNewPwd[] = "Edit_NewPwd";
inline constexpr char BtnOk[] = "Btn_SetBind_OK";
inline constexpr char BtnCancel[] = "Btn_SetBind_Cancel";
inline constexpr char LabWarn[] = "Lab_Warn";
} // namespace AdminLoginDialog

// Releasing one bound account ("unbind" skin).
namespace ReleaseDialog {
inline constexpr char BtnOk[] = "Btn_ReleaseBind_OK";
inline constexpr char BtnCancel[] = "Btn_ReleaseBind_Cancel";
inline constexpr char LabelAccount[] = "Label_KdAcount";
inline constexpr char LabelPhone[] = "Label_KdPhone";
inline constexpr char LabelName[] = "Label_KdName";
inline constexpr char LabelCompany[] = "Label_KdCompany";
inline constexpr char EditPwd[] = "Lable_KdPwd";
inline constexpr char LabPwdTip[] = "Lable_KdPwdTip";
inline constexpr char LabWarn[] = "Lab_warn";
} // namespace ReleaseDialog
