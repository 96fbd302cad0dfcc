/*
 * Runs the panel folder list window on two paths. Actions and the first fill run synchronously on
 * m_client on the window thread. On each timer tick, m_worker reads the log, list and space with a
 * client of its own and posts them back as DriveRead::kMessage, which HandleMessage passes to
 * ShowRead. Both paths feed m_pager, whose current page the list's selected row indexes, and
 * m_enabled, set only by FullRefresh, gates every display and action.
 */
#include "ui/drive/KdSyncFolderListFrame.h"

#include "link/AdapterClient.h"
#include "toolkit/CButtonUI.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/CListUI.h"
#include "toolkit/WinApi.h"
#include "ui/drive/DriveFigures.h"
#include "ui/drive/DriveRows.h"
#include "ui/drive/KdSyncFolderListFrameSkin.h"
#include "ui/framework/ModelProfile.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"

using namespace DuiLib;

KdSyncFolderListFrame::KdSyncFolderListFrame()
    : KdFrameBase("kddrive", SkinVariants::PanelOnly)
{
}

void KdSyncFolderListFrame::InitWindow()
{
    using namespace FolderListDialog;
    using F = KdSyncFolderListFrame;
    using C = ControlBinding<F>;
    static constexpr C kControls[] = {
        C(TxtKdDrive).Into<&F::m_platform>(),
        C(TxtTotal).Into<&F::m_total>(),
        C(TxtUsed).Into<&F::m_used>(),
        C(TxtIndex).Into<&F::m_index>(),
        C(TxtCount).Into<&F::m_count>(),
        C(LabResult).Into<&F::m_result>(),
        C(ListFolder).Into<&F::m_list>().OnItemSelect(&F::OnSelect),
        C(BtnSetKdDrive).Key(VK_F1).OnClick(&F::OnSetDrive),
        C(BtnSyncNow).Into<&F::m_syncNow>().Key(VK_F2).OnClick(&F::OnSyncNow),
        C(BtnAddSync).Into<&F::m_addSync>().Key(VK_F3).OnClick(&F::OnAddFolder),
        C(BtnUp).Into<&F::m_up>().Key(VK_F4).OnClick(&F::OnUp),
        C(BtnDown).Into<&F::m_down>().Key(VK_F5).OnClick(&F::OnDown),
        C(BtnSetSync).Into<&F::m_setSync>().Key(VK_F6).OnClick(&F::OnSetSync),
        C(BtnBack).Key(VK_F7).OnClickBack(),
    };
    BindControls(kControls);

    // The worker's client is made from the window client's options but as a probe, so timer reads
    // use a client apart from m_client.
    const AdapterLinkOptions options = m_client->options();
    m_worker = std::make_unique<AdapterWorker>(
        [options] { return std::make_unique<AdapterClient>(options, AdapterRequestKind::Probe); });
    SetTimer(m_hWnd, kRefreshTimer, kRefreshMs);
    FullRefresh();
    if (m_list != nullptr) {
        m_list->SetFocus();
    }
}

LRESULT KdSyncFolderListFrame::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    // The message is consumed here even when it carries no payload, so it never reaches the base
    // handler.
    if (uMsg == DriveRead::kMessage) {
        if (const DriveRead* read = PayloadOf<DriveRead>(lParam)) {
            ShowRead(*read);
        }
        return 0;
    }
    // Stops the timer as the window goes, so no further read is queued for it.
    if (uMsg == WM_DESTROY) {
        KillTimer(m_hWnd, kRefreshTimer);
    }
    return KdFrameBase::HandleMessage(uMsg, wParam, lParam);
}

LRESULT KdSyncFolderListFrame::OnTimer(UINT id, BOOL& bHandled)
{
    if (id != kRefreshTimer) {
        return KdFrameBase::OnTimer(id, bHandled);
    }
    RefreshAside();
    bHandled = TRUE;
    return 0;
}

LRESULT KdSyncFolderListFrame::OnKeyUp(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    // The arrow keys have moved the list's selection.
    if (wParam == VK_UP || wParam == VK_DOWN) {
        UpdateButtons();
    }
    return KdFrameBase::OnKeyUp(uMsg, wParam, lParam, bHandled);
}

void KdSyncFolderListFrame::RefreshAside()
{
    // Posting under the kind kRefreshTimer means a tick that comes while the previous read still
    // waits replaces it. The job captures only the window handle, not this, and reaches the window
    // solely by posting the read back.
    m_worker->Post(kRefreshTimer, [window = m_hWnd](AdapterClient& client) {
        DuiLib::PostMessage(window, DriveRead::kMessage, 0,
            std::make_unique<DriveRead>(DriveRead::Read(client, DriveRows::kLogRows)));
    });
}

void KdSyncFolderListFrame::ShowRead(const DriveRead& read)
{
    // Counted before the enabled check, so a read that arrives while the drive is off still shows
    // as received.
    ++m_readsShown;
    // A disabled drive shows no space, folders or log.
    if (!m_enabled) {
        return;
    }
    DriveRows::ShowLog(m_pm, read.logLines);
    ShowList(read.listRead, read.folders);
    ShowUsage(read.usageRead, read.total, read.used);
    UpdateButtons();
}

void KdSyncFolderListFrame::FullRefresh()
{
    bool enabled = false;
    std::string type;
    // A failed request counts as disabled, and the whole page is then emptied below.
    m_enabled = m_client->CLIENT_REQ_PANSTATE(enabled, type) && enabled;
    m_type = type;
    if (m_platform != nullptr) {
        m_platform->SetText(m_enabled ? DriveFigures::PlatformLabel(m_type) : std::string());
    }
    if (m_enabled) {
        ReadUsage();
        ReloadList();
        ReloadLog();
    } else {
        // Empties space, folders, operate labels, log and page figures, so nothing from an earlier
        // enabled state stays.
        ShowUsage(false, 0, 0);
        m_pager.Clear();
        EmptyRows();
        DriveRows::ShowLog(m_pm, {});
        for (CLabelUI* label : {m_index, m_count}) {
            if (label != nullptr) {
                label->SetText("");
            }
        }
    }
    UpdateButtons();
}

void KdSyncFolderListFrame::ReadUsage()
{
    // A fresh DriveRead filled with the space only, read on m_client on the window thread;
    // ReloadList and ReloadLog do the same for their part.
    DriveRead read;
    read.ReadUsage(*m_client);
    ShowUsage(read.usageRead, read.total, read.used);
}

void KdSyncFolderListFrame::ShowUsage(bool read, int64_t total, int64_t used)
{
    if (m_total != nullptr) {
        m_total->SetText(read ? DriveFigures::TotalText(total) : std::string());
    }
    if (m_used != nullptr) {
        m_used->SetText(read ? DriveFigures::UsedText(used) : std::string());
    }
}

void KdSyncFolderListFrame::ReloadList()
{
    DriveRead read;
    read.ReadList(*m_client);
    ShowList(read.listRead, std::move(read.folders));
}

void KdSyncFolderListFrame::ReloadLog()
{
    DriveRead read;
    read.ReadLog(*m_client, DriveRows::kLogRows);
    DriveRows::ShowLog(m_pm, read.logLines);
}

void KdSyncFolderListFrame::ShowList(bool read, std::vector<SyncFolder> folders)
{
    // A failed list read empties the pager and rows rather than keeping the old folders.
    if (!read) {
        m_pager.Clear();
        EmptyRows();
        return;
    }
    // SetFolders keeps the current page when it still exists, so a reload does not jump back to
    // page 1.
    m_pager.SetFolders(std::move(folders));
    ShowPage();
}

void KdSyncFolderListFrame::EmptyRows()
{
    DriveRows::ShowFolders(m_pm, {}, *m_settings);
    // The operate labels are set apart from ShowFolders, so they are emptied row by row here.
    for (int row = 0; row < DriveRows::kFolderRows; ++row) {
        DriveRows::SetText(m_pm, FolderListDialog::Operate, row, "");
    }
}

void KdSyncFolderListFrame::ShowPage()
{
    const auto page = m_pager.Page();
    DriveRows::ShowFolders(m_pm, page, *m_settings);
    for (int row = 0; row < DriveRows::kFolderRows; ++row) {
        // Only rows holding a folder get the set-up text: with 10 folders on page 2 the page holds
        // 3, so rows 0 to 2 show it and the later rows stay blank.
        DriveRows::SetText(m_pm, FolderListDialog::Operate, row,
            static_cast<size_t>(row) < page.size() ? m_settings->Text(TextRow::SetupSync) : std::string());
    }
    if (m_index != nullptr) {
        m_index->SetText(std::to_string(m_pager.CurrentPage()));
    }
    if (m_count != nullptr) {
        m_count->SetText(std::to_string(m_pager.PageCount()));
    }
}

void KdSyncFolderListFrame::UpdateButtons()
{
    // Is -1 when the list is missing; At(-1) is null, so the set button is then disabled.
    const int selected = m_list != nullptr ? m_list->GetCurSel() : -1;
    // Parallel to buttons below: sync now and add follow the drive state, the paging buttons also
    // need a page in that direction, and set needs a folder at the selected row.
    const bool states[] = {m_enabled, m_enabled, m_enabled && m_pager.HasPrevious(),
        m_enabled && m_pager.HasNext(), m_enabled && m_pager.At(selected) != nullptr};
    CButtonUI* const buttons[] = {m_syncNow, m_addSync, m_up, m_down, m_setSync};
    for (size_t i = 0; i < std::size(buttons); ++i) {
        if (buttons[i] != nullptr) {
            buttons[i]->SetEnabled(states[i]);
        }
    }
}

void KdSyncFolderListFrame::OnSelect()
{
    UpdateButtons();
}

void KdSyncFolderListFrame::OnSetDrive()
{
    ClearResult();
    if (!m_driveDialog.Run(
            m_hWnd, "KdSetKdDriveFrame", ModelProfile::For(m_settings->Model()).dialogs.drive, false)) {
        return;
    }
    m_softKeys.ShowNormal(VK_F1);
    // The dialog can switch the drive on or off, so everything is read again.
    FullRefresh();
}

void KdSyncFolderListFrame::OnSyncNow()
{
    ClearResult();
    if (!m_enabled) {
        return;
    }
    // The flag comes from the cloud connection's state reply; the periodic
    // status reads run on a client of their own, so it is asked here.
    const bool online = m_client->CLIENT_REQ_INITMODE() && m_client->connected();
    if (!online) {
        ShowResult(m_settings->Text(TextRow::CheckNetwork), false);
        return;
    }
    // Only the log is reloaded afterwards; list and space wait for the next timer read.
    const bool synced = m_client->CLIENT_REQ_SYNCNOW();
    ShowResult(m_settings->Text(synced ? TextRow::SuccessfulSync : TextRow::SyncFailure), synced);
    ReloadLog();
}

void KdSyncFolderListFrame::OnAddFolder()
{
    ClearResult();
    // Nothing opens while the drive is off, and a Run returning false leaves the list as it was.
    if (!m_enabled
        || !m_newFolder.Run(
            m_hWnd, "NewSyncFolderFrame", ModelProfile::For(m_settings->Model()).dialogs.drive, false)) {
        return;
    }
    m_softKeys.ShowNormal(VK_F3);
    ReloadList();
    ReloadLog();
    UpdateButtons();
}

void KdSyncFolderListFrame::OnUp()
{
    Page(false);
}

void KdSyncFolderListFrame::OnDown()
{
    Page(true);
}

void KdSyncFolderListFrame::Page(bool forward)
{
    ClearResult();
    if (!m_enabled || !(forward ? m_pager.Next() : m_pager.Previous())) {
        return;
    }
    if (m_list != nullptr) {
        // Selects the new page's first row so the selection points at a folder of the page now
        // shown.
        m_list->SelectItem(0);
    }
    ShowPage();
    UpdateButtons();
}

void KdSyncFolderListFrame::OnSetSync()
{
    ClearResult();
    const SyncFolder* folder = m_list != nullptr ? m_pager.At(m_list->GetCurSel()) : nullptr;
    if (m_enabled && folder != nullptr) {
        // A copy, because folder points into m_pager's vector, which ReloadList below replaces.
        const SyncFolder copy = *folder;
        if (m_info.RunPrepared(m_hWnd, "KdSyncFolderInfoFrame",
                ModelProfile::For(m_settings->Model()).dialogs.drive, false,
                [&copy](KdCloudSyncFolderInfo& dialog) { dialog.SetFolder(copy); })) {
            m_softKeys.ShowNormal(VK_F6);
            ReloadList();
            ReloadLog();
        }
    }
    UpdateButtons();
}

void KdSyncFolderListFrame::ShowResult(const std::string& text, bool success)
{
    DriveRows::ShowResult(m_result, text, success);
}

void KdSyncFolderListFrame::ClearResult()
{
    // Each handler calls this first, so the result label only describes the latest action.
    if (m_result != nullptr) {
        m_result->SetText("");
    }
}
