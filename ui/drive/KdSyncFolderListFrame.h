#pragma once

#include "ui/drive/DriveRead.h"
#include "ui/drive/KdCloudNewSyncFolder.h"
#include "ui/drive/KdCloudSyncFolderInfo.h"
#include "ui/drive/KdSetKdDriveFrame.h"
#include "ui/drive/SyncFolderPager.h"
#include "ui/framework/AdapterWorker.h"
#include "ui/framework/DialogSlot.h"
#include "ui/framework/KdFrameBase.h"

#include <memory>
#include <string>

namespace DuiLib {
class CButtonUI;
class CLabelUI;
class CListUI;
} // namespace DuiLib

// The cloud drive of the panel models: the drive's platform and space, the
// synchronised folders seven to a page with their states, the three newest
// log lines, and the keys that set up the drive (F1), synchronise now (F2),
// add a folder (F3), page (F4, F5) and open the selected folder (F6); F7
// returns. Every 30 seconds the log, the list and the space are read again
// on a worker, so that a slow adapter never holds up the window.
class KdSyncFolderListFrame final : public KdFrameBase {
public:
    static constexpr DuiLib::UINT kRefreshTimer = 1;
    static constexpr DuiLib::UINT kRefreshMs = 30000;

    KdSyncFolderListFrame();

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdSyncFolderListFrame"; }
    void InitWindow() override;
    DuiLib::LRESULT HandleMessage(DuiLib::UINT uMsg, DuiLib::WPARAM wParam, DuiLib::LPARAM lParam) override;

    // What the window holds, for checks.
    bool DriveEnabled() const { return m_enabled; }
    const SyncFolderPager& Pager() const { return m_pager; }
    int ReadsShown() const { return m_readsShown; }
    KdSetKdDriveFrame* DriveDialog() const { return m_driveDialog.Get(); }
    KdCloudNewSyncFolder* NewFolderDialog() const { return m_newFolder.Get(); }
    KdCloudSyncFolderInfo* InfoDialog() const { return m_info.Get(); }

    // Shows a read of the space, the list and the log (the timer's, or one
    // made on the window thread).
    void ShowRead(const DriveRead& read);

protected:
    DuiLib::LRESULT OnTimer(DuiLib::UINT id, DuiLib::BOOL& bHandled) override;
    DuiLib::LRESULT OnKeyUp(
        DuiLib::UINT uMsg, DuiLib::WPARAM wParam, DuiLib::LPARAM lParam, DuiLib::BOOL& bHandled) override;

private:
    // Drive state, space, folders and log, then the buttons.
    void FullRefresh();
    void ReadUsage();
    void ShowUsage(bool read, int64_t total, int64_t used);
    void ReloadList();
    void ReloadLog();
    void ShowList(bool read, std::vector<SyncFolder> folders);
    void ShowPage();
    void EmptyRows();
    void UpdateButtons();
    void RefreshAside();

    void OnSetDrive();
    void OnSyncNow();
    void OnAddFolder();
    void OnUp();
    void OnDown();
    void OnSetSync();
    void OnSelect();
    void Page(bool forward);
    void ShowResult(const std::string& text, bool success);
    void ClearResult();

    SyncFolderPager m_pager;
    bool m_enabled = false;
    std::string m_type;
    int m_readsShown = 0;
    std::unique_ptr<AdapterWorker> m_worker;

    DuiLib::CLabelUI* m_platform = nullptr;
    DuiLib::CLabelUI* m_total = nullptr;
    DuiLib::CLabelUI* m_used = nullptr;
    DuiLib::CLabelUI* m_index = nullptr;
    DuiLib::CLabelUI* m_count = nullptr;
    DuiLib::CLabelUI* m_result = nullptr;
    DuiLib::CListUI* m_list = nullptr;
    DuiLib::CButtonUI* m_syncNow = nullptr;
    DuiLib::CButtonUI* m_addSync = nullptr;
    DuiLib::CButtonUI* m_up = nullptr;
    DuiLib::CButtonUI* m_down = nullptr;
    DuiLib::CButtonUI* m_setSync = nullptr;

    DialogSlot<KdSetKdDriveFrame> m_driveDialog;
    DialogSlot<KdCloudNewSyncFolder> m_newFolder;
    DialogSlot<KdCloudSyncFolderInfo> m_info;
};
