#pragma once

// The skin table (skins/SkinTable.cpp) lists these names, and a test checks
// that every skin holds them.

// Desktop page "kddrive" (tab 6). Folder line n and log line n hold the
// controls prefix + n.
namespace DrivePage {
inline constexpr char TxtTotal[] = "Txt_total";
inline constexpr char TxtSize[] = "Txt_size";
inline constexpr char CkbDisk[] = "CKB_Disk";
inline constexpr char LabKdCloud[] = "Lab_KdCloud";
inline constexpr char ListFolder[] = "List_folder";
inline constexpr char ListMessage[] = "List_Message";
inline constexpr char BtnNowSync[] = "Btn_NowSync";
inline constexpr char BtnStopSync[] = "Btn_StopSync";
inline constexpr char BtnPPage[] = "Btn_PPage";
inline constexpr char BtnNPage[] = "Btn_NPage";
inline constexpr char BtnFileAdd[] = "Btn_fileAdd";
inline constexpr char BtnFileFresh[] = "Btn_fileFresh";
inline constexpr int kFolderLines = 7;
inline constexpr char FileItem[] = "FileItem_";
inline constexpr char CloudName[] = "cloudname_";
inline constexpr char LocalName[] = "localname_";
inline constexpr char State[] = "state_";
inline constexpr char Unbind[] = "unbind_";
inline constexpr char Delete[] = "delete_";
inline constexpr char Modify[] = "modify_";
inline constexpr int kLogLines = 3;
inline constexpr char LogItem[] = "Item_";
inline constexpr char LogTip[] = "tip_";
inline constexpr char LogMsg[] = "msg_";
} // namespace DrivePage
