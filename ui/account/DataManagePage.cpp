/*
 * Drives the data management page of the desktop main window. Refresh reads server and backup
 * state from the adapter client into a GatewayStatus, and Show passes it to ShowServers and
 * ShowBackup, which set texts, boxes and visibility. A check box press arrives through the router
 * after the toolkit has already flipped the box; Press restores it when the shared gate refuses,
 * else calls the matching Switch method with the state from before the click. The Switch methods
 * send the request through DataSwitchActions and put the box back or show the outcome.
 */
#include "ui/account/DataManagePage.h"

#include "link/AdapterClient.h"
#include "platform/qt/Desktop.h"
#include "toolkit/CCheckBoxUI.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/CPaintManagerUI.h"
#include "toolkit/WinApi.h"
#include "ui/account/DataManagePageSkin.h"
#include "ui/framework/GatewayStatusReader.h"
#include "ui/framework/UiSettings.h"

using namespace DuiLib;
using namespace TextRow;

DataManagePage::DataManagePage(CPaintManagerUI& pm, HWND window, AdapterClient& client,
    const UiSettings& settings, std::function<bool()> pressGate)
    : m_pm(pm)
    , m_window(window)
    , m_client(client)
    , m_settings(settings)
    , m_pressGate(std::move(pressGate))
    , m_actions(client)
{
    using namespace DataManageTab;
    using C = ControlBinding<DataManagePage>;
    // The boxes act on "selectchanged", which the toolkit sends after the
    // click has changed them; acting on it lets a refused or failed press
    // put the box back.
    static constexpr C kControls[] = {
        C(TreeMtc).Into<&DataManagePage::m_treeMtc>(),
        C(TreeOpcUa).Into<&DataManagePage::m_treeOpcUa>(),
        C(TreeBackup).Into<&DataManagePage::m_treeBackup>(),
        C(LabMTip).Into<&DataManagePage::m_mtcTip>(),
        C(LabMStatus).Into<&DataManagePage::m_mtcStatus>(),
        C(LabMNTip).Into<&DataManagePage::m_mtcNumberTip>(),
        C(LabNum).Into<&DataManagePage::m_mtcNumber>(),
        C(TipBackup).Into<&DataManagePage::m_tipBackup>(),
        C(CkbMtc).Into<&DataManagePage::m_mtcBox>().OnSelectChanged(&DataManagePage::PressMtc),
        C(CkbOpcUa).Into<&DataManagePage::m_opcUaBox>().OnSelectChanged(&DataManagePage::PressOpcUa),
        C(CkbBackup).Into<&DataManagePage::m_backupBox>().OnSelectChanged(&DataManagePage::PressBackup),
    };
    // The control pointers stay nullptr for names the skin lacks, which is why every later use
    // checks them.
    m_router.Bind(*this, pm, kControls, nullptr);
}

void DataManagePage::Refresh()
{
    GatewayStatus status;
    GatewayStatusReader::ReadInterfaces(m_client, status);
    GatewayStatusReader::ReadBackupAvailable(m_client, status);
    // The backup state is read only when the device has a backup; otherwise status.backupRead
    // stays as GatewayStatus sets it and ShowBackup hides the backup controls.
    if (status.backupAvailable) {
        GatewayStatusReader::ReadBackup(m_client, status);
    }
    Show(status);
}

void DataManagePage::Show(const GatewayStatus& status)
{
    // The server controls are made visible on every Show, so a status read puts them back even if
    // they were hidden.
    for (CControlUI* control :
        {m_treeMtc, m_treeOpcUa, static_cast<CControlUI*>(m_mtcTip), static_cast<CControlUI*>(m_mtcStatus),
            static_cast<CControlUI*>(m_mtcNumberTip), static_cast<CControlUI*>(m_mtcNumber)}) {
        SetVisible(control, true);
    }
    ShowServers(status);
    ShowBackup(status);
}

bool DataManagePage::Notify(TNotifyUI& msg)
{
    return m_router.Notify(msg);
}

void DataManagePage::ShowServers(const GatewayStatus& status)
{
    // When the interfaces could not be read, both boxes keep whatever state they had; only the
    // texts change.
    if (!status.interfacesRead) {
        SetText(m_mtcStatus, m_settings.Text(Abnormal));
        SetText(m_mtcNumber, std::string());
        return;
    }
    SetText(m_mtcStatus, status.mtcRunning ? m_settings.Text(Normal) : std::string());
    SetText(m_mtcNumber, status.mtcRunning ? std::to_string(status.mtcNumber) : std::string());
    Check(m_mtcBox, status.mtcRunning);
    Check(m_opcUaBox, status.opcUaRunning);
}

void DataManagePage::ShowBackup(const GatewayStatus& status)
{
    // Stored for BackupAvailable(), so the value reflects the last status shown, from Refresh or
    // from a direct Show.
    m_backupAvailable = status.backupAvailable;
    SetVisible(m_treeBackup, m_backupAvailable);
    SetVisible(m_tipBackup, m_backupAvailable);
    SetVisible(m_backupBox, m_backupAvailable);
    if (m_backupBox != nullptr) {
        m_backupBox->SetEnabled(m_backupAvailable);
    }
    // An unread backup state leaves the box and tip as they were.
    if (!m_backupAvailable || !status.backupRead) {
        return;
    }
    const BackupReadView view = DataSwitchActions::ViewOf(status.backupValue, status.backupError);
    if (view.backupOn) {
        Check(m_backupBox, *view.backupOn);
        // A failed change shows its box unchecked through the selected image;
        // the state read from the adapter shows as it is again.
        if (m_backupBox != nullptr) {
            m_backupBox->SetSelectedImage(DataManageTab::CheckedImage);
        }
    }
    // Without a tip row the tip line keeps its previous text and colour.
    if (view.tipRow) {
        ShowTip(m_settings.Text(*view.tipRow), view.tipColour);
    }
}

void DataManagePage::PressMtc()
{
    // A refused MTConnect press asks for no refresh, unlike OPC UA and the backup.
    Press(m_mtcBox, &DataManagePage::SwitchMtc, false);
}

void DataManagePage::PressOpcUa()
{
    Press(m_opcUaBox, &DataManagePage::SwitchOpcUa, true);
}

void DataManagePage::PressBackup()
{
    Press(m_backupBox, &DataManagePage::SwitchBackup, true);
}

void DataManagePage::Press(CCheckBoxUI* box, SwitchAction action, bool refreshWhenRefused)
{
    // The toolkit has already flipped the box, so its state before the click is the inverse of
    // what it shows now.
    const bool wasOn = !box->IsSelected();
    if (!m_pressGate()) {
        // The refused click is undone by setting the box back to its earlier state.
        box->Selected(wasOn);
        if (refreshWhenRefused) {
            PostMessage(m_window, kStatusRefreshMessage);
        }
        return;
    }
    (this->*action)(wasOn);
}

// `wasOn` is the box's state before the click, so the request is for the opposite state.
void DataManagePage::SwitchMtc(bool wasOn)
{
    const bool open = !wasOn;
    if (!m_actions.SwitchMtc(open)) {
        // A failed request leaves the server as it was, so the box returns to its earlier state.
        Check(m_mtcBox, wasOn);
        return;
    }
    if (!open) {
        // The agent no longer serves; the next status refresh clears the text.
        SetText(m_mtcStatus, m_settings.Text(Abnormal));
        SetText(m_mtcNumber, std::string());
        return;
    }
    // A freshly started agent counts from 0; the next status refresh shows
    // the number it reports.
    if (m_actions.ReadServers() && m_client.mtcRunning()) {
        SetText(m_mtcStatus, m_settings.Text(Normal));
        SetText(m_mtcNumber, "0");
    }
}

void DataManagePage::SwitchOpcUa(bool wasOn)
{
    // The next status refresh shows what the server does now.
    if (!m_actions.SwitchOpcUa(!wasOn)) {
        // A failed request puts the box back; a request that worked leaves the box as the click
        // set it.
        Check(m_opcUaBox, wasOn);
    }
}

void DataManagePage::SwitchBackup(bool wasOn)
{
    // The backup's state from before the click is passed, as ChangeBackup expects the state that
    // is now on.
    const BackupOutcome outcome = m_actions.ChangeBackup(wasOn);
    const std::string& message = m_settings.Text(outcome.messageRow);
    ShowTip(message, outcome.colour);
    // Without a new state in the outcome, the box returns to its state from before the click.
    Check(m_backupBox, outcome.backupOn.value_or(wasOn));
    m_backupBox->SetSelectedImage(
        outcome.backupOn ? DataManageTab::CheckedImage : DataManageTab::UncheckedImage);
    // The same message shows in the tip line and in a modal box on the page's paint widget, in the
    // interface language.
    Desktop().MessageBoxEx(m_pm.GetPaintWidget(), message, m_settings.Text(Result), IDesktop::MB_OK,
        m_settings.IsEnglish() ? IDesktop::kLanguageEnglish : IDesktop::kLanguageChinese);
}

// The colour is set before the text, so the new text is shown in its colour.
void DataManagePage::ShowTip(const std::string& text, DWORD colour)
{
    if (m_tipBackup != nullptr) {
        m_tipBackup->SetTextColor(colour);
    }
    SetText(m_tipBackup, text);
}

void DataManagePage::SetText(CLabelUI* label, const std::string& text)
{
    if (label != nullptr) {
        label->SetText(text);
    }
}

void DataManagePage::SetVisible(CControlUI* control, bool visible)
{
    if (control != nullptr) {
        control->SetVisible(visible);
    }
}

void DataManagePage::Check(CCheckBoxUI* box, bool checked)
{
    if (box != nullptr) {
        box->Selected(checked);
    }
}
