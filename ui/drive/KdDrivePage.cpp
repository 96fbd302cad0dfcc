/*
 * Drives the desktop drive page. The constructor binds its buttons and switch through m_router,
 * and the refreshes read the adapter through DriveRead to show the log, the space and a paged
 * folder list. FullRefresh also reads the auto-sync and drive states. ShortRefresh reads on the
 * window thread, while RefreshAside runs the read on an AdapterWorker and posts the result to the
 * window for ShowRead. Row links are matched by name in Notify, and each action ends with
 * ShortRefresh so the page follows the change.
 */
#include "ui/drive/KdDrivePage.h"

#include "link/AdapterClient.h"
#include "platform/qt/Desktop.h"
#include "toolkit/CButtonUI.h"
#include "toolkit/CCheckBoxUI.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/CPaintManagerUI.h"
#include "toolkit/WinApi.h"
#include "ui/drive/DriveFigures.h"
#include "ui/drive/DrivePageSkin.h"
#include "ui/drive/DriveRows.h"
#include "ui/framework/AdapterWorker.h"
#include "ui/framework/ModelProfile.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"

using namespace DuiLib;

KdDrivePage::KdDrivePage(CPaintManagerUI& pm, HWND window, AdapterClient& client, const UiSettings& settings)
    : m_pm(pm)
    , m_window(window)
    , m_client(client)
    , m_settings(settings)
{
    using namespace DrivePage;
    using P = KdDrivePage;
    using C = ControlBinding<P>;
    static constexpr C kControls[] = {
        C(CkbDisk).Into<&P::m_disk>().OnSelectChanged(&P::OnDiskSwitch),
        C(LabKdCloud).Into<&P::m_platform>(),
        C(TxtTotal).Into<&P::m_total>(),
        C(TxtSize).Into<&P::m_size>(),
        C(BtnPPage).Into<&P::m_previous>().OnClick(&P::OnPreviousPage),
        C(BtnNPage).Into<&P::m_next>().OnClick(&P::OnNextPage),
        C(BtnNowSync).OnClick(&P::OnSyncNow),
        C(BtnStopSync).Into<&P::m_stopSync>().OnClick(&P::OnPauseRestart),
        C(BtnFileAdd).OnClick(&P::OnAddFolder),
        C(BtnFileFresh).OnClick(&P::ShortRefresh),
    };
    // Binds only the fixed controls; the numbered row links are handled by OnRowLink instead.
    m_router.Bind(*this, pm, kControls, nullptr);
}

void KdDrivePage::FullRefresh()
{
    // Runs the reads one after another and shows each part as soon as it is read: auto-sync state,
    // log, drive state, space, then the list.
    ReadAutoSync();
    DriveRead read;
    read.ReadLog(m_client, DriveRows::kLogRows);
    ShowLog(read);
    ReadDriveState();
    read.ReadUsage(m_client);
    ShowUsage(read);
    read.ReadList(m_client);
    ShowList(read);
}

void KdDrivePage::ShortRefresh()
{
    // Runs every read on the window thread, so the call returns only after all three replies.
    ShowRead(DriveRead::Read(m_client, DriveRows::kLogRows));
}

void KdDrivePage::RefreshAside(AdapterWorker& worker)
{
    // Captures only the window handle, not this; the worker's client does the read, and the
    // DriveRead travels as the message payload.
    worker.Post(DriveRead::kMessage, [window = m_window](AdapterClient& client) {
        DuiLib::PostMessage(window, DriveRead::kMessage, 0,
            std::make_unique<DriveRead>(DriveRead::Read(client, DriveRows::kLogRows)));
    });
}

void KdDrivePage::ShowRead(const DriveRead& read)
{
    ShowLog(read);
    ShowUsage(read);
    ShowList(read);
}

void KdDrivePage::ReadAutoSync()
{
    // Kept for OnPauseRestart, which asks for the opposite of this state.
    m_autoSyncRunning = m_client.CLIENT_REQ_SYNCSTATE();
    if (m_stopSync != nullptr) {
        m_stopSync->SetText(
            m_settings.Text(m_autoSyncRunning ? TextRow::PauseAutoSync : TextRow::RestartAutoSync));
    }
}

void KdDrivePage::ReadDriveState()
{
    bool enabled = false;
    std::string type;
    // Without an answer the switch and the platform stay as they were.
    if (!m_client.CLIENT_REQ_PANSTATE(enabled, type)) {
        return;
    }
    // The type is kept for OnDiskSwitch; the platform label is blank while the drive is disabled.
    m_type = type;
    if (m_disk != nullptr) {
        m_disk->Selected(enabled);
    }
    if (m_platform != nullptr) {
        m_platform->SetText(enabled ? DriveFigures::PlatformLabel(type) : std::string());
    }
}

void KdDrivePage::ShowLog(const DriveRead& read)
{
    DriveRows::ShowLog(m_pm, read.logLines);
}

void KdDrivePage::ShowUsage(const DriveRead& read)
{
    if (m_total != nullptr) {
        // An unread space blanks both fields rather than keeping old figures.
        m_total->SetText(read.usageRead ? DriveFigures::TotalText(read.total) : std::string());
    }
    if (m_size != nullptr) {
        m_size->SetText(read.usageRead ? DriveFigures::UsedText(read.used) : std::string());
    }
}

void KdDrivePage::ShowList(const DriveRead& read)
{
    if (read.listRead) {
        m_pager.SetFolders(read.folders);
    } else {
        // An unread list empties the pager, so the rows and the paging buttons clear.
        m_pager.Clear();
    }
    ShowPage();
}

void KdDrivePage::ShowPage()
{
    using namespace DrivePage;
    const auto page = m_pager.Page();
    DriveRows::ShowFolders(m_pm, page, m_settings);
    // Each filled row gets the texts for its release, delete and modify links; empty rows get
    // blank, disabled links and disabled names.
    const std::pair<const char*, int> links[] = {{Unbind, TextRow::ReleaseSync},
        {Delete, TextRow::DeleteFolderInKdDrive}, {Modify, TextRow::ModifySyncPath}};
    for (int row = 0; row < DriveRows::kFolderRows; ++row) {
        const bool filled = static_cast<size_t>(row) < page.size();
        for (const auto& [prefix, text] : links) {
            DriveRows::SetText(m_pm, prefix, row, filled ? m_settings.Text(text) : std::string());
            DriveRows::SetEnabled(m_pm, prefix, row, filled);
        }
        DriveRows::SetEnabled(m_pm, LocalName, row, filled);
        DriveRows::SetEnabled(m_pm, CloudName, row, filled);
        DriveRows::SetEnabled(m_pm, State, row, filled);
    }
    // Each paging button is enabled only when the pager has a page on that side.
    if (m_previous != nullptr) {
        m_previous->SetEnabled(m_pager.HasPrevious());
    }
    if (m_next != nullptr) {
        m_next->SetEnabled(m_pager.HasNext());
    }
}

bool KdDrivePage::Notify(TNotifyUI& msg)
{
    if (m_router.Notify(msg)) {
        return true;
    }
    // Clicks the router does not handle are tried as row links; OnRowLink returns true for any
    // name it matches, even on a row with no folder.
    return msg.sType == "click" && msg.pSender != nullptr && OnRowLink(msg.pSender->GetName());
}

bool KdDrivePage::OnRowLink(const std::string& name)
{
    using namespace DrivePage;
    using Action = void (KdDrivePage::*)(const SyncFolder&);
    const std::pair<const char*, Action> links[]
        = {{Unbind, &KdDrivePage::ReleaseFolder}, {Delete, &KdDrivePage::DeleteFolder},
            {LocalName, &KdDrivePage::OpenInfo}, {Modify, &KdDrivePage::OpenModifyPath}};
    for (const auto& [prefix, action] : links) {
        const int row = DriveRows::RowOf(name, prefix);
        if (row < 0) {
            continue;
        }
        // The row's folder is copied: the action refreshes the pager.
        if (const SyncFolder* folder = m_pager.At(row)) {
            (this->*action)(SyncFolder(*folder));
        }
        return true;
    }
    return false;
}

void KdDrivePage::OnDiskSwitch()
{
    if (m_disk == nullptr) {
        return;
    }
    const bool open = m_disk->IsSelected();
    // Without a type from ReadDriveState, the client's driveState() is sent.
    if (!m_client.CLIENT_REQ_PANENABLE(
            open ? "open" : "close", m_type.empty() ? m_client.driveState() : m_type)) {
        // A refused switch is set back to its previous state before the failure is reported.
        m_disk->Selected(!open);
        Tell(TextRow::OperationFails);
        return;
    }
    DriveFigures::Tell(m_settings,
        open ? DriveFigures::Say(m_settings, "KdDrive is enabled !", "设备网盘已开启。")
             : DriveFigures::Say(m_settings, "KdDrive is disabled !", "设备网盘已关闭。"));
    // After success the drive state and the page are read again, so the label and the list follow.
    ReadDriveState();
    ShortRefresh();
}

void KdDrivePage::OnSyncNow()
{
    // The flag comes from the cloud connection's state reply; the periodic
    // status reads run on a client of their own, so it is asked here.
    if (!m_client.CLIENT_REQ_INITMODE() || !m_client.connected()) {
        Tell(TextRow::CheckNetwork);
    } else {
        Tell(m_client.CLIENT_REQ_SYNCNOW() ? TextRow::SuccessfulSync : TextRow::SyncFailure);
    }
    ShortRefresh();
}

void KdDrivePage::OnPauseRestart()
{
    // Asks for the opposite of the last known state; the flag and the button text change only when
    // the adapter accepts.
    if (m_client.CLIENT_REQ_PAUSE_RESTARTSYNC(!m_autoSyncRunning)) {
        m_autoSyncRunning = !m_autoSyncRunning;
        if (m_stopSync != nullptr) {
            m_stopSync->SetText(
                m_settings.Text(m_autoSyncRunning ? TextRow::PauseAutoSync : TextRow::RestartAutoSync));
        }
    } else {
        Tell(TextRow::OperationFails);
    }
    ShortRefresh();
}

void KdDrivePage::OnAddFolder()
{
    // A second click while the dialog is open does nothing.
    if (m_newFolder.IsOpen()) {
        return;
    }
    // The chooser runs before the dialog opens, and its result is passed in through SetPath.
    const std::string path = Desktop().BrowseForFolder(m_settings.Text(TextRow::SelectSyncFolder));
    const std::string title = m_settings.Text(TextRow::AddSyncFolder);
    m_newFolder.RunPrepared(m_window, title.c_str(), ModelProfile::For(m_settings.Model()).dialogs.drive,
        true, [&path](KdCloudNewSyncFolder& dialog) { dialog.SetPath(path); });
    // Refreshes after the dialog returns, whatever its outcome.
    ShortRefresh();
}

void KdDrivePage::OnPreviousPage()
{
    // Repaints only when the pager actually moved.
    if (m_pager.Previous()) {
        ShowPage();
    }
}

void KdDrivePage::OnNextPage()
{
    if (m_pager.Next()) {
        ShowPage();
    }
}

void KdDrivePage::ReleaseFolder(const SyncFolder& folder)
{
    // Nothing is sent unless the operator confirms.
    if (!DriveFigures::Confirm(m_settings, DriveFigures::ReleaseQuestion(m_settings, folder.repoName))) {
        return;
    }
    Tell(m_client.CLIENT_REQ_UNSYNCSINGLE(folder.repoId) ? TextRow::SuccessfulRelease
                                                         : TextRow::ReleaseFailure);
    ShortRefresh();
}

void KdDrivePage::DeleteFolder(const SyncFolder& folder)
{
    if (!DriveFigures::Confirm(m_settings, DriveFigures::DeleteQuestion(m_settings, folder.repoName))) {
        return;
    }
    Tell(m_client.CLIENT_REQ_PANDELETE(folder.repoId) ? TextRow::DeleteSuccessful : TextRow::DeleteFailed);
    ShortRefresh();
}

void KdDrivePage::OpenInfo(const SyncFolder& folder)
{
    const std::string title = m_settings.Text(TextRow::Detail);
    // The page refreshes only when RunPrepared returns true.
    if (m_info.RunPrepared(m_window, title.c_str(), ModelProfile::For(m_settings.Model()).dialogs.drive, true,
            [&folder](KdCloudSyncFolderInfo& dialog) { dialog.SetFolder(folder); })) {
        ShortRefresh();
    }
}

void KdDrivePage::OpenModifyPath(const SyncFolder& folder)
{
    const std::string title = m_settings.Text(TextRow::ModifyTheSyncPath);
    if (m_modifyPath.RunPrepared(m_window, title.c_str(),
            ModelProfile::For(m_settings.Model()).dialogs.modifypath, true,
            [&folder](KdCloudModifySyncPath& dialog) {
                dialog.SetFolder(folder.repoId, folder.repoName, folder.workTree);
            })) {
        ShortRefresh();
    }
}

// Shows one text row in a message box.
void KdDrivePage::Tell(int row)
{
    DriveFigures::Tell(m_settings, m_settings.Text(row));
}
