#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// New sync folder (every model; Lab_Warn on the panels only).
namespace NewFolderDialog {
inline constexpr char EditPath[] = "Edit_Path";
inline constexpr char EditFName[] = "Edit_FName";
inline constexpr char BtnChoose[] = "Btn_Choose";
inline constexpr char BtnOk[] = "Btn_OK";
inline constexpr char BtnCancel[] = "Btn_Cancel";
inline constexpr char LabWarn[] = "Lab_Warn";
} // namespace NewFolderDialog

// Sync folder details. Txt_FPath on the desktop; Edit_FPath, Lab_Warn and
// the modify, release and delete buttons on the panels.
namespace FolderInfoDialog {
inline constexpr char TxtFName[] = "Txt_FName";
inline constexpr char TxtOwnName[] = "Txt_OwnName";
inline constexpr char TxtSize[] = "Txt_Size";
inline constexpr char TxtStatus[] = "Txt_Status";
inline constexpr char TxtError[] = "Txt_Error";
inline constexpr char BtnReturn[] = "Btn_Return";
inline constexpr char BtnCheck[] = "Btn_Check";
inline constexpr char TxtFPath[] = "Txt_FPath";
inline constexpr char EditFPath[] = "Edit_FPath";
inline constexpr char LabWarn[] = "Lab_Warn";
inline constexpr char BtnModify[] = "Btn_Modify";
inline constexpr char BtnRelease[] = "Btn_Release";
inline constexpr char BtnDelete[] = "Btn_Delete";
} // namespace FolderInfoDialog

// Change of a folder's local path (desktop).
namespace ModifyPathDialog {
inline constexpr char EditPath[] = "Edit_Path";
inline constexpr char TxtFName[] = "Txt_FName";
inline constexpr char BtnChoose[] = "Btn_Choose";
inline constexpr char BtnOk[] = "Btn_OK";
inline constexpr char BtnCancel[] = "Btn_Cancel";
} // namespace ModifyPathDialog
