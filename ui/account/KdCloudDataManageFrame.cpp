/*
 * Drives the data management dialog of the panel models, with buttons for MTConnect, OPC UA and
 * the backup. InitWindow binds the controls and function keys, reads the status once and starts a
 * timer that reads it again periodically. ReadStatus resets visibility, enabling and button texts,
 * then ShowServers and ShowBackup read the adapter and set the state fields m_mtcOn, m_opcUaOn and
 * m_backupOn. A button press passes through the process-wide DataSwitchGate and calls the Switch
 * method, which sends the opposite of the stored state and updates texts and colours from the
 * reply.
 */
#include "ui/account/KdCloudDataManageFrame.h"

#include "link/AdapterClient.h"
#include "toolkit/CButtonUI.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/WinApi.h"
#include "ui/account/DataSwitchGate.h"
#include "ui/account/KdCloudDataManageFrameSkin.h"
#include "ui/framework/UiSettings.h"

using namespace DuiLib;
using namespace TextRow;

KdCloudDataManageFrame::KdCloudDataManageFrame()
    : KdFrameBase("datamanage", SkinVariants::PanelOnly)
    , m_actions(*m_client)
{
}

void KdCloudDataManageFrame::InitWindow()
{
    using namespace DataManageDialog;
    using C = ControlBinding<KdCloudDataManageFrame>;
    // F2, F3 and F4 press the three switches and F7 goes back, as the bindings list them.
    static constexpr C kControls[] = {
        C(TextMtc).Into<&KdCloudDataManageFrame::m_textMtc>(),
        C(LabMStatus).Into<&KdCloudDataManageFrame::m_mtcStatus>(),
        C(LabNum).Into<&KdCloudDataManageFrame::m_mtcNumber>(),
        C(TextOpcUa).Into<&KdCloudDataManageFrame::m_textOpcUa>(),
        C(TextBackup).Into<&KdCloudDataManageFrame::m_textBackup>(),
        C(LabBackup).Into<&KdCloudDataManageFrame::m_labBackup>(),
        C(TipBackup).Into<&KdCloudDataManageFrame::m_tipBackup>(),
        C(BtnMtc).Into<&KdCloudDataManageFrame::m_btnMtc>().Key(VK_F2).OnClick(
            &KdCloudDataManageFrame::OnMtc),
        C(BtnOpcUa).Into<&KdCloudDataManageFrame::m_btnOpcUa>().Key(VK_F3).OnClick(
            &KdCloudDataManageFrame::OnOpcUa),
        C(BtnBackup).Into<&KdCloudDataManageFrame::m_btnBackup>().Key(VK_F4).OnClick(
            &KdCloudDataManageFrame::OnBackup),
        C(BtnBack).Key(VK_F7).OnClickBack(),
    };
    BindControls(kControls);
    // The first read happens before the timer starts, so the dialog shows the state without
    // waiting one period.
    ReadStatus();
    SetTimer(m_hWnd, kRefreshTimer, kRefreshMs);
}

LRESULT KdCloudDataManageFrame::OnTimer(UINT id, BOOL& bHandled)
{
    // Timers other than the refresh timer are left to the base frame.
    if (id != kRefreshTimer) {
        return KdFrameBase::OnTimer(id, bHandled);
    }
    ReadStatus();
    bHandled = TRUE;
    return 0;
}

void KdCloudDataManageFrame::ReadStatus()
{
    using namespace DataManageDialog;
    for (const char* name :
        {LabInform, TextMtc, LabMtc, TextOpcUa, LabOpcUa, LabMTip, LabMStatus, LabNTip, LabNum}) {
        if (CControlUI* control = m_pm.FindControl(name)) {
            control->SetVisible(true);
        }
    }
    // All three buttons are enabled first; ShowBackup disables the backup button again when the
    // device has none.
    for (CButtonUI* button : {m_btnBackup, m_btnMtc, m_btnOpcUa}) {
        if (button != nullptr) {
            button->SetEnabled(true);
        }
    }
    // Both server buttons start with their "disable" texts, which stay when the servers cannot be
    // read.
    SetText(m_btnMtc, DisableMtConnect);
    SetText(m_btnOpcUa, DisableOpcUa);
    ShowServers();
    ShowBackup();
}

void KdCloudDataManageFrame::ShowServers()
{
    if (!m_actions.ReadServers()) {
        // On a failed read the stored states m_mtcOn and m_opcUaOn keep their earlier values, so
        // the next press asks for the same change as before.
        SetText(m_textMtc, Abnormal);
        SetText(m_textOpcUa, Abnormal);
        return;
    }
    m_mtcOn = m_client->mtcRunning();
    m_opcUaOn = m_client->opcUaRunning();
    if (m_mtcOn) {
        SetText(m_mtcStatus, Normal);
        // The number comes from the client's last status read.
        SetText(m_mtcNumber, std::to_string(m_client->mtcNumber()));
        SetText(m_textMtc, Enabled);
        SetText(m_btnMtc, DisableMtConnect);
    } else {
        SetText(m_mtcStatus, std::string());
        SetText(m_mtcNumber, std::string());
        SetText(m_textMtc, Disabled);
        SetText(m_btnMtc, EnableMtConnect);
    }
    SetText(m_textOpcUa, m_opcUaOn ? Enabled : Disabled);
    SetText(m_btnOpcUa, m_opcUaOn ? DisableOpcUa : EnableOpcUa);
}

void KdCloudDataManageFrame::ShowBackup()
{
    const bool available = m_actions.BackupAvailable();
    if (m_btnBackup != nullptr) {
        m_btnBackup->SetEnabled(available);
        // Without a backup the button is disabled and blanked, and the backup texts are hidden.
        if (!available) {
            m_btnBackup->SetText("");
        }
    }
    for (CControlUI* control : {static_cast<CControlUI*>(m_textBackup), static_cast<CControlUI*>(m_labBackup),
             static_cast<CControlUI*>(m_tipBackup)}) {
        if (control != nullptr) {
            control->SetVisible(available);
        }
    }
    if (!available) {
        return;
    }
    const std::optional<BackupReadView> view = m_actions.ReadBackup();
    // Without an answer the backup texts keep what they showed before.
    if (!view) {
        return;
    }
    // An unknown state keeps m_backupOn as it was, so a press still asks for the last known
    // change.
    if (view->backupOn) {
        m_backupOn = *view->backupOn;
    }
    SetText(m_textBackup, view->stateRow);
    // An abnormal state leaves the button text as it was.
    if (view->stateRow == Enabled) {
        SetText(m_btnBackup, DisableBackup);
    } else if (view->stateRow == Disabled) {
        SetText(m_btnBackup, EnableBackup);
    }
    if (view->tipRow) {
        ShowBackupTip(*view->tipRow, view->tipColour);
    }
}

void KdCloudDataManageFrame::OnMtc()
{
    Press(m_btnMtc, &KdCloudDataManageFrame::SwitchMtc);
}

void KdCloudDataManageFrame::OnOpcUa()
{
    Press(m_btnOpcUa, &KdCloudDataManageFrame::SwitchOpcUa);
}

void KdCloudDataManageFrame::OnBackup()
{
    Press(m_btnBackup, &KdCloudDataManageFrame::SwitchBackup);
}

void KdCloudDataManageFrame::Press(CButtonUI* button, void (KdCloudDataManageFrame::*action)())
{
    // The gate is asked last, so a press on a missing or disabled button does not use up the
    // gate's interval.
    if (button == nullptr || !button->IsEnabled() || !DataSwitchGate().Pass()) {
        return;
    }
    (this->*action)();
}

void KdCloudDataManageFrame::SwitchMtc()
{
    const bool open = !m_mtcOn;
    // On failure m_mtcOn is not changed, the state reads abnormal and the button text turns grey.
    if (!m_actions.SwitchMtc(open)) {
        SetText(m_textMtc, Abnormal);
        SetText(m_mtcStatus, std::string());
        SetText(m_mtcNumber, std::string());
        SetTextColour(m_btnMtc, DataSwitchActions::kGreyTextColour);
        return;
    }
    m_mtcOn = open;
    SetText(m_textMtc, open ? Enabled : Disabled);
    if (open) {
        SetText(m_mtcStatus, Normal);
        // The number is the one the client held from its last read.
        SetText(m_mtcNumber, std::to_string(m_client->mtcNumber()));
    } else {
        SetText(m_mtcStatus, std::string());
        SetText(m_mtcNumber, std::string());
    }
    // A switch that worked returns the button text to black, undoing the grey of an earlier
    // failure.
    SetTextColour(m_btnMtc, DataSwitchActions::kButtonTextColour);
    SetText(m_btnMtc, open ? DisableMtConnect : EnableMtConnect);
}

void KdCloudDataManageFrame::SwitchOpcUa()
{
    const bool open = !m_opcUaOn;
    // On failure m_opcUaOn stays as it was, so the next press asks for the same change again.
    if (!m_actions.SwitchOpcUa(open)) {
        SetText(m_textOpcUa, Abnormal);
        SetTextColour(m_btnOpcUa, DataSwitchActions::kGreyTextColour);
        return;
    }
    m_opcUaOn = open;
    SetText(m_textOpcUa, open ? Enabled : Disabled);
    SetTextColour(m_btnOpcUa, DataSwitchActions::kButtonTextColour);
    SetText(m_btnOpcUa, open ? DisableOpcUa : EnableOpcUa);
}

void KdCloudDataManageFrame::SwitchBackup()
{
    // The state that is now on is passed, as ChangeBackup expects.
    const BackupOutcome outcome = m_actions.ChangeBackup(m_backupOn);
    ShowBackupTip(outcome.messageRow, outcome.colour);
    // Only a failed or unanswered change marks the state abnormal; a refusal keeps the state text
    // as it was.
    if (outcome.abnormal) {
        SetText(m_textBackup, Abnormal);
    }
    // Refusals and failures carry no new state, so the button and state text stay as they were.
    if (!outcome.backupOn) {
        return;
    }
    m_backupOn = *outcome.backupOn;
    SetText(m_btnBackup, m_backupOn ? DisableBackup : EnableBackup);
    if (m_btnBackup != nullptr) {
        m_btnBackup->SetDisabledTextColor(DataSwitchActions::kGreyTextColour);
    }
    SetText(m_textBackup, m_backupOn ? Enabled : Disabled);
}

void KdCloudDataManageFrame::ShowBackupTip(int row, DWORD colour)
{
    SetTextColour(m_tipBackup, colour);
    SetText(m_tipBackup, row);
}

void KdCloudDataManageFrame::SetText(CControlUI* control, int row)
{
    // The row is looked up in the current interface language before the text is set.
    SetText(control, m_settings->Text(row));
}

void KdCloudDataManageFrame::SetText(CControlUI* control, const std::string& text)
{
    if (control != nullptr) {
        control->SetText(text);
    }
}

void KdCloudDataManageFrame::SetTextColour(CLabelUI* label, DWORD colour)
{
    if (label != nullptr) {
        label->SetTextColor(colour);
    }
}
