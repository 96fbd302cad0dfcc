#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// Folder list of the panel models. Folder row n holds FileItem + n with the
// labels CloudName, LocalName, State and Operate + n; log row n holds
// LogItem + n with LogTip and LogMsg + n.
namespace FolderListDialog {
inline constexpr char TxtKdDrive[] = "Txt_KdDrive";
inline constexpr char TxtTotal[] = "Txt_total";
inline constexpr char TxtUsed[] = "Txt_used";
inline constexpr char ListFolder[] = "List_folder";
inline constexpr char TxtIndex[] = "txt_index";
inline constexpr char TxtCount[] = "txt_count";
inline constexpr char ListMessage[] = "List_Message";
inline constexpr char BtnSetKdDrive[] = "Btn_SetKdDrive";
inline constexpr char BtnSyncNow[] = "Btn_SyncNow";
inline constexpr char BtnAddSync[] = "Btn_AddSync";
inline constexpr char BtnUp[] = "Btn_Up";
inline constexpr char BtnDown[] = "Btn_Down";
inline constexpr char BtnSetSync[] = "Btn_SetSync";
inline constexpr char BtnBack[] = "Btn_Back";
inline constexpr char LabResult[] = "Lab_result";
inline constexpr char FileItem[] = "FileItem_";
inline constexpr char CloudName[] = "cloudname_";
inline constexpr char LocalName[] = "localname_";
inline constexpr char State[] = "state_";
inline constexpr char Operate[] = "operate_";
inline constexpr char LogItem[] = "Item_";
inline constexpr char LogTip[] = "tip_";
inline constexpr char LogMsg[] = "msg_";
} // namespace FolderListDialog
