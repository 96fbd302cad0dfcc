#pragma once

#include "link/SyncFolder.h"
#include "ui/drive/SecondPress.h"
#include "ui/framework/KdFrameBase.h"

namespace DuiLib {
class CEditUI;
class CLabelUI;
class CButtonUI;
} // namespace DuiLib

// One synchronised folder: its cloud name, owner, size, state, error and
// local path. The local folder opens in the desktop's file manager (F1). On
// the panels the folder's local path can be changed (F2), its sync released
// (F3) and the cloud folder deleted (F4); F7 returns.
//
// Deleting the cloud folder loses the operator's files, so on the panels it
// needs a second press of the delete key within SecondPress::kWindowMs; the
// first press shows the question in "Lab_Warn".
class KdCloudSyncFolderInfo final : public KdFrameBase {
public:
    KdCloudSyncFolderInfo();

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdCloudSyncFolderInfo"; }
    void InitWindow() override;

    // The folder shown, a copy. Call before the window is created.
    void SetFolder(const SyncFolder& folder) { m_folder = folder; }
    const SyncFolder& Folder() const { return m_folder; }

private:
    void OnCheck();
    void OnModify();
    void OnRelease();
    void OnDelete();
    void ShowWarn(const std::string& text, bool success);
    void SetLabel(DuiLib::CLabelUI* label, const std::string& text);

    SyncFolder m_folder;
    SecondPress m_deletePress;

    DuiLib::CLabelUI* m_name = nullptr;
    DuiLib::CLabelUI* m_owner = nullptr;
    DuiLib::CLabelUI* m_size = nullptr;
    DuiLib::CLabelUI* m_status = nullptr;
    DuiLib::CLabelUI* m_error = nullptr;
    DuiLib::CLabelUI* m_pathText = nullptr;
    DuiLib::CEditUI* m_pathEdit = nullptr;
    DuiLib::CLabelUI* m_warn = nullptr;
    DuiLib::CButtonUI* m_modify = nullptr;
    DuiLib::CButtonUI* m_delete = nullptr;
};
