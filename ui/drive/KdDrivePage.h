#pragma once

#include "toolkit/WinDefs.h"
#include "ui/drive/DriveRead.h"
#include "ui/drive/KdCloudModifySyncPath.h"
#include "ui/drive/KdCloudNewSyncFolder.h"
#include "ui/drive/KdCloudSyncFolderInfo.h"
#include "ui/drive/SyncFolderPager.h"
#include "ui/framework/ControlRouter.h"
#include "ui/framework/DialogSlot.h"

#include <string>

class AdapterClient;
class AdapterWorker;
class UiSettings;

namespace DuiLib {
class CButtonUI;
class CCheckBoxUI;
class CLabelUI;
class CPaintManagerUI;
struct TNotifyUI;
} // namespace DuiLib

// The cloud drive page of the desktop main window: the drive switch, the
// platform, the account's space, the synchronised folders seven to a page
// with links to release, delete, inspect and re-path each, the newest log
// lines, and buttons to synchronise now, pause or restart auto-sync, add a
// folder and refresh. Release and delete ask first; the actions report in
// message boxes and end with the short refresh.
//
// Every control may be missing from the skin; what uses a missing control is
// skipped.
class KdDrivePage {
public:
    // Looks the page's controls up in `pm` once. `window` is the main
    // window: it owns the dialogs and receives DriveRead::kMessage from
    // RefreshAside.
    KdDrivePage(
        DuiLib::CPaintManagerUI& pm, DuiLib::HWND window, AdapterClient& client, const UiSettings& settings);

    // The refresh when the page is selected: auto-sync state, log, drive
    // state, space and folders, in this order.
    void FullRefresh();
    // The refresh after every action: log, space and folders.
    void ShortRefresh();
    // Reads the log, space and folders on `worker` and posts them to the
    // main window as DriveRead::kMessage, for ShowRead.
    void RefreshAside(AdapterWorker& worker);
    void ShowRead(const DriveRead& read);

    // Handles an event of one of the page's controls. Returns true when the
    // event came from one of them.
    bool Notify(DuiLib::TNotifyUI& msg);

    const SyncFolderPager& Pager() const { return m_pager; }
    bool AutoSyncRunning() const { return m_autoSyncRunning; }
    // The dialogs while they run, for checks.
    KdCloudNewSyncFolder* NewFolderDialog() const { return m_newFolder.Get(); }
    KdCloudSyncFolderInfo* InfoDialog() const { return m_info.Get(); }
    KdCloudModifySyncPath* ModifyPathDialog() const { return m_modifyPath.Get(); }

private:
    void ReadAutoSync();
    void ReadDriveState();
    void ShowLog(const DriveRead& read);
    void ShowUsage(const DriveRead& read);
    void ShowList(const DriveRead& read);
    void ShowPage();

    void OnDiskSwitch();
    void OnSyncNow();
    void OnPauseRestart();
    void OnAddFolder();
    void OnPreviousPage();
    void OnNextPage();
    bool OnRowLink(const std::string& name);
    void ReleaseFolder(const SyncFolder& folder);
    void DeleteFolder(const SyncFolder& folder);
    void OpenInfo(const SyncFolder& folder);
    void OpenModifyPath(const SyncFolder& folder);
    void Tell(int row);

    DuiLib::CPaintManagerUI& m_pm;
    DuiLib::HWND m_window;
    AdapterClient& m_client;
    const UiSettings& m_settings;
    SyncFolderPager m_pager;
    std::string m_type;
    bool m_autoSyncRunning = false;

    DuiLib::CCheckBoxUI* m_disk = nullptr;
    DuiLib::CLabelUI* m_platform = nullptr;
    DuiLib::CLabelUI* m_total = nullptr;
    DuiLib::CLabelUI* m_size = nullptr;
    DuiLib::CButtonUI* m_previous = nullptr;
    DuiLib::CButtonUI* m_next = nullptr;
    DuiLib::CButtonUI* m_stopSync = nullptr;
    ControlRouter m_router;

    DialogSlot<KdCloudNewSyncFolder> m_newFolder;
    DialogSlot<KdCloudSyncFolderInfo> m_info;
    DialogSlot<KdCloudModifySyncPath> m_modifyPath;
};
