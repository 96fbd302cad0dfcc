/*
 * Runs the panel dialog that switches the cloud drive and its auto-sync. InitWindow binds the
 * controls and keys and reads the drive and auto-sync states once. After that, the two handlers
 * keep m_enabled and m_autoSyncRunning in step with each successful request and redraw the labels
 * from those flags.
 */
#include "ui/drive/KdSetKdDriveFrame.h"

#include "link/AdapterClient.h"
#include "toolkit/CButtonUI.h"
#include "toolkit/CLabelUI.h"
#include "ui/drive/DriveFigures.h"
#include "ui/drive/DriveRows.h"
#include "ui/drive/KdSetKdDriveFrameSkin.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"

using namespace DuiLib;

KdSetKdDriveFrame::KdSetKdDriveFrame()
    : KdFrameBase("setKdDrive", SkinVariants::PanelOnly)
{
}

void KdSetKdDriveFrame::InitWindow()
{
    using namespace SetDriveDialog;
    using F = KdSetKdDriveFrame;
    using C = ControlBinding<F>;
    static constexpr C kControls[] = {
        C(LabCloud).Into<&F::m_cloud>(),
        C(LabTip).Into<&F::m_tip>(),
        C(BtnEnable).Into<&F::m_enable>().Key(VK_F1).OnClick(&F::OnEnable),
        C(BtnPause).Into<&F::m_pause>().Key(VK_F2).OnClick(&F::OnPause),
        C(BtnCancel).Key(VK_F7).OnClickBack(),
    };
    BindControls(kControls);

    bool enabled = false;
    // The drive counts as enabled only when the request succeeds and reports it on; m_type goes
    // along with the request and feeds the platform label.
    m_enabled = m_client->CLIENT_REQ_PANSTATE(enabled, m_type) && enabled;
    // The English texts take two lines; the skin's padding keeps them below
    // the key's name.
    if (m_settings->IsEnglish()) {
        for (CButtonUI* button : {m_enable, m_pause}) {
            if (button != nullptr) {
                button->SetMultiLine(true);
            }
        }
    }
    ShowDriveState();
    m_autoSyncRunning = m_client->CLIENT_REQ_SYNCSTATE();
    if (m_pause != nullptr) {
        m_pause->SetText(
            m_settings->Text(m_autoSyncRunning ? TextRow::PauseAutoSync : TextRow::RestartAutoSync));
    }
}

void KdSetKdDriveFrame::ShowDriveState()
{
    if (m_enable != nullptr) {
        m_enable->SetText(m_settings->Text(m_enabled ? TextRow::DisableKdDrive : TextRow::EnableKdDrive));
    }
    if (m_cloud != nullptr) {
        m_cloud->SetText(m_enabled ? DriveFigures::PlatformLabel(m_type) : std::string());
    }
    // Auto-sync can only be paused or restarted while the drive is on.
    if (m_pause != nullptr) {
        m_pause->SetEnabled(m_enabled);
    }
}

void KdSetKdDriveFrame::OnEnable()
{
    ShowTip(-1, true);
    // Sends close for an enabled drive and open for a disabled one; the flag flips only after
    // success, so a failed request leaves the flag and labels as they were.
    if (!m_client->CLIENT_REQ_PANENABLE(m_enabled ? "close" : "open", m_type)) {
        ShowTip(TextRow::OperationFails, false);
        return;
    }
    m_enabled = !m_enabled;
    ShowTip(m_enabled ? TextRow::KdDriveEnabled : TextRow::KdDriveDisabled, true);
    ShowDriveState();
}

void KdSetKdDriveFrame::OnPause()
{
    ShowTip(-1, true);
    // Ties F2 to the button: while ShowDriveState keeps it disabled, or the skin lacks it, pause
    // does nothing.
    if (m_pause == nullptr || !m_pause->IsEnabled()) {
        return;
    }
    if (!m_client->CLIENT_REQ_PAUSE_RESTARTSYNC(!m_autoSyncRunning)) {
        ShowTip(TextRow::OperationFails, false);
        return;
    }
    m_autoSyncRunning = !m_autoSyncRunning;
    m_pause->SetText(m_settings->Text(m_autoSyncRunning ? TextRow::PauseAutoSync : TextRow::RestartAutoSync));
    ShowTip(TextRow::SettingSuccessful, true);
}

void KdSetKdDriveFrame::ShowTip(int row, bool success)
{
    // A negative row, which each handler passes before its request, empties the tip.
    DriveRows::ShowResult(m_tip, row < 0 ? std::string() : m_settings->Text(row), success);
}
