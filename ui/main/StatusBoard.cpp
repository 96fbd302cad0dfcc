/*
 * Turns one GatewayStatus into the overview's row texts, lamp colours and tooltip text. The
 * constructor finds the controls once. Show then sets each row through the private Show, which
 * records the state text and colours in RowView even when a control is missing. AppendLine builds
 * the tooltip from those recorded texts. The desktop switch states are kept in m_cloudOn,
 * m_driveOn and m_remoteOn, and ShowSwitches pushes them to the boxes.
 */
#include "ui/main/StatusBoard.h"

#include "platform/TextEncoding.h"
#include "toolkit/CCheckBoxUI.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/CPaintManagerUI.h"
#include "ui/drive/DrivePageSkin.h"
#include "ui/framework/FindControl.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"
#include "ui/main/RemotePageSkin.h"
#include "ui/main/StatusBoardSkin.h"

using namespace DuiLib;

namespace {

// Text rows of the services' names, in row order.
constexpr int kLabelRows[StatusBoard::kRowCount] = {TextRow::BackgroundService, TextRow::KdCloud,
    TextRow::RemoteSupport, TextRow::KdDrive, TextRow::Mtc, TextRow::OpcUa, TextRow::LocalDataBackup};

// These setters check for null because any control may be absent from the skin.
void Check(CCheckBoxUI* box, bool checked)
{
    if (box != nullptr) {
        box->Selected(checked);
    }
}

void SetText(CLabelUI* label, const std::string& text)
{
    if (label != nullptr) {
        label->SetText(text);
    }
}

} // namespace

StatusBoard::StatusBoard(CPaintManagerUI& pm, const UiSettings& settings)
    : m_desktop(settings.IsNormal())
{
    for (int row = 0; row < kRowCount; ++row) {
        const StatusOverview::Row& names = StatusOverview::kRows[row];
        m_rows[row].plate = pm.FindControl(names.layout);
        m_rows[row].label = FindControl<CLabelUI>(pm, names.label);
        m_rows[row].lamp = pm.FindControl(names.marker);
        // Captions are set only here; later calls change only the state texts.
        SetText(FindControl<CLabelUI>(pm, names.caption), settings.Text(kLabelRows[row]));
    }
    if (m_desktop) {
        m_cloudSwitch = FindControl<CCheckBoxUI>(pm, RemotePage::CkbKdCloud);
        m_cloudState = FindControl<CLabelUI>(pm, RemotePage::LabNStatus);
        m_driveSwitch = FindControl<CCheckBoxUI>(pm, DrivePage::CkbDisk);
        m_remoteSwitch = FindControl<CCheckBoxUI>(pm, RemotePage::CkbRemote);
        // Show never updates the remote flag, so ShowSwitches keeps restoring the state the box
        // held at construction.
        m_remoteOn = m_remoteSwitch != nullptr && m_remoteSwitch->IsSelected();
    }
}

std::string StatusBoard::Show(const GatewayStatus& status, const UiSettings& settings)
{
    std::string text;
    // A silent adapter counts as down even while running. Both cases update only the adapter row
    // and return a one-line tooltip.
    if (!status.adapterRunning || status.adapterSilent) {
        if (status.adapterSilent) {
            Show(Adapter, TextRow::Abnormal, &StatusColour::Red, settings);
            // Must follow the Show above, which replaces the state text that the suffix is
            // appended to.
            AppendSilence(status.lastAnswer, settings.IsEnglish());
        } else {
            Show(Adapter, TextRow::NotConnected, &StatusColour::Red, settings);
        }
        SetPlates(StatusColour::kPlateStopped);
        // The other rows keep their texts but are hidden. A later call whose parts are unread
        // shows them again unchanged.
        for (int row = Cloud; row < kRowCount; ++row) {
            SetStateVisible(static_cast<Row>(row), false);
        }
        if (m_cloudSwitch != nullptr) {
            m_cloudSwitch->SetEnabled(false);
        }
        // Without the adapter nobody knows the cloud connection.
        SetText(m_cloudState, settings.Text(TextRow::Abnormal));
        AppendLine(text, Adapter, settings);
        return text;
    }

    Show(Adapter, TextRow::Connected, &StatusColour::Green, settings);
    SetPlates(StatusColour::kPlateRunning);
    for (int row = Cloud; row < kRowCount; ++row) {
        SetStateVisible(static_cast<Row>(row), true);
    }
    if (m_cloudSwitch != nullptr) {
        m_cloudSwitch->SetEnabled(true);
    }
    AppendLine(text, Adapter, settings);

    ShowCloud(status, settings);
    AppendLine(text, Cloud, settings);

    // Any connection count above 0 reads connected in green; otherwise the row reads not connected
    // in orange.
    const bool supportConnected = status.remoteConnections > 0;
    Show(Remote, supportConnected ? TextRow::Connected : TextRow::NotConnected,
        supportConnected ? &StatusColour::Green : &StatusColour::Orange, settings);
    AppendLine(text, Remote, settings);

    // If the drive part was not read, the row keeps its previous state, and AppendLine still
    // reports it.
    ShowDrive(status, settings);
    AppendLine(text, Drive, settings);

    ShowInterfaces(status, settings);
    AppendLine(text, Mtc, settings);
    AppendLine(text, OpcUa, settings);

    // When the backup row is not in the overview, it is hidden and left out of the tooltip.
    if (m_rows[Backup].plate != nullptr) {
        m_rows[Backup].plate->SetVisible(status.backupInOverview);
    }
    if (status.backupInOverview) {
        ShowBackup(status, settings);
        AppendLine(text, Backup, settings);
    }
    return text;
}

void StatusBoard::AppendSilence(const std::string& lastAnswer, bool english)
{
    std::string since;
    if (english) {
        // For example, lastAnswer "08:30" appends " (no answer since 08:30)" to the abnormal text,
        // and an empty lastAnswer appends " (no answer)".
        since = lastAnswer.empty() ? "no answer" : "no answer since " + lastAnswer;
    } else {
        // The Chinese literals are UTF-8 and are converted to the UI's code page like other shown
        // text; the English branch is not converted.
        since = Utf8ToAnsi(lastAnswer.empty() ? "无应答" : "自 " + lastAnswer + " 起无应答");
    }
    RowView& view = m_rows[Adapter];
    // The suffix also goes into the recorded state, so the tooltip line carries it.
    view.state += " (" + since + ")";
    if (view.label != nullptr) {
        view.label->SetText(view.state);
    }
}

void StatusBoard::ShowSwitches()
{
    Check(m_cloudSwitch, m_cloudOn);
    Check(m_driveSwitch, m_driveOn);
    Check(m_remoteSwitch, m_remoteOn);
}

void StatusBoard::ShowCloud(const GatewayStatus& status, const UiSettings& settings)
{
    // The remote page's connection text follows the same reply.
    if (status.cloudRead && status.CloudInUse()) {
        // When the cloud is in use, the row shows green "enabled" if connected and red
        // "disconnected" otherwise, and the remote page's text shows online or disconnected.
        const bool connected = status.cloudConnected;
        Show(Cloud, connected ? TextRow::Enabled : TextRow::Disconnected,
            connected ? &StatusColour::Green : &StatusColour::Red, settings);
        SetText(m_cloudState, settings.Text(connected ? TextRow::Online : TextRow::Disconnected));
        m_cloudOn = true;
        ShowSwitches();
    } else if (status.cloudRead && status.LocalOnly()) {
        // Local-only: grey disabled, the remote page shows offline, and the cloud switch is turned
        // off.
        Show(Cloud, TextRow::Disabled, &StatusColour::Grey, settings);
        SetText(m_cloudState, settings.Text(TextRow::Offline));
        m_cloudOn = false;
        ShowSwitches();
    } else {
        // Unread, or neither case: the row reads abnormal, and the switches are left as they were.
        Show(Cloud, TextRow::Abnormal, &StatusColour::Red, settings);
        SetText(m_cloudState, settings.Text(TextRow::Abnormal));
    }
}

void StatusBoard::ShowDrive(const GatewayStatus& status, const UiSettings& settings)
{
    if (!status.driveRead) {
        return;
    }
    m_driveOn = status.driveEnabled;
    ShowSwitches();
    if (!status.driveEnabled) {
        Show(Drive, TextRow::Disabled, &StatusColour::Grey, settings);
        return;
    }
    // An unknown sync value leaves colours null, so the row reads enabled but keeps its previous
    // colours.
    const StatusColours* colours = nullptr;
    if (status.driveSync == "error") {
        colours = &StatusColour::Red;
    } else if (status.driveSync == "running") {
        colours = &StatusColour::Green;
    } else if (status.driveSync == "idle") {
        colours = &StatusColour::Orange;
    }
    Show(Drive, TextRow::Enabled, colours, settings);
}

void StatusBoard::ShowInterfaces(const GatewayStatus& status, const UiSettings& settings)
{
    if (!status.interfacesRead) {
        return;
    }
    Show(Mtc, status.mtcRunning ? TextRow::Connected : TextRow::NotConnected,
        status.mtcRunning ? &StatusColour::Green : &StatusColour::Grey, settings);
    Show(OpcUa, status.opcUaRunning ? TextRow::Enabled : TextRow::Disabled,
        status.opcUaRunning ? &StatusColour::Green : &StatusColour::Grey, settings);
}

void StatusBoard::ShowBackup(const GatewayStatus& status, const UiSettings& settings)
{
    // Only the exact text "TRUE" counts as on; a non-empty error then makes it abnormal. Anything
    // else, including an unread part, reads disabled.
    if (status.backupRead && status.backupValue == "TRUE") {
        if (status.backupError.empty()) {
            Show(Backup, TextRow::Enabled, &StatusColour::Green, settings);
        } else {
            Show(Backup, TextRow::Abnormal, &StatusColour::Red, settings);
        }
        return;
    }
    Show(Backup, TextRow::Disabled, &StatusColour::Grey, settings);
}

void StatusBoard::Show(Row row, int stateRow, const StatusColours* colours, const UiSettings& settings)
{
    RowView& view = m_rows[row];
    // The state is recorded before the null checks, so StateText and the tooltip stay right even
    // without a label.
    view.state = settings.Text(stateRow);
    if (colours != nullptr) {
        view.colours = colours;
    }
    if (view.label != nullptr) {
        view.label->SetText(view.state);
        if (colours != nullptr) {
            view.label->SetTextColor(colours->text);
        }
    }
    // The lamp takes two colours from the set, and null colours leave it untouched.
    if (view.lamp != nullptr && colours != nullptr) {
        view.lamp->SetBkColor(colours->lamp);
        view.lamp->SetBkColor2(colours->lamp2);
    }
}

void StatusBoard::SetPlates(DWORD colour)
{
    // Every row's plate, the adapter's included, gets the same colour.
    for (RowView& view : m_rows) {
        if (view.plate != nullptr) {
            view.plate->SetBkColor(colour);
        }
    }
}

void StatusBoard::SetStateVisible(Row row, bool visible)
{
    RowView& view = m_rows[row];
    if (view.label != nullptr) {
        view.label->SetVisible(visible);
    }
    if (view.lamp != nullptr) {
        view.lamp->SetVisible(visible);
    }
}

void StatusBoard::AppendLine(std::string& text, Row row, const UiSettings& settings) const
{
    // Each line is "caption:state" plus a newline, using the state recorded by the last Show of
    // that row.
    text += settings.Text(kLabelRows[row]) + ":" + m_rows[row].state + "\n";
}
