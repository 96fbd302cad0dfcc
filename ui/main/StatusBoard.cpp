#include "ui/main/StatusBoard.h"

#include "link/AdapterClient.h"
#include "toolkit/CCheckBoxUI.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/CPaintManagerUI.h"
#include "ui/framework/FindControl.h"
#include "ui/framework/SkinTable.h"
#include "ui/framework/UiSettings.h"
#include "ui/main/StatusValues.h"

using namespace DuiLib;

namespace {

// Text rows of the services' names, in row order.
constexpr int kLabelRows[StatusBoard::kRowCount] = {125, 129, 2, 186, 117, 122, 8};

// State text rows.
constexpr int kAbnormal = 30;
constexpr int kOnline = 95;
constexpr int kOffline = 96;
constexpr int kEnabled = 118;
constexpr int kDisabled = 119;
constexpr int kDisconnected = 123;
constexpr int kConnected = 124;
constexpr int kNormal = 137;
constexpr int kCutOff = 205;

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

StatusBoard::StatusBoard(CPaintManagerUI& pm, bool desktopFace, AdapterProbe adapterRunning)
    : m_desktop(desktopFace)
    , m_adapterProbe(std::move(adapterRunning))
{
    for (int row = 0; row < kRowCount; ++row) {
        const StatusOverview::Row& names = StatusOverview::kRows[row];
        m_rows[row].plate = pm.FindControl(names.layout);
        m_rows[row].label = FindControl<CLabelUI>(pm, names.label);
        m_rows[row].lamp = pm.FindControl(names.marker);
    }
    if (m_desktop) {
        m_cloudSwitch = FindControl<CCheckBoxUI>(pm, RemotePage::CkbKdCloud);
        m_cloudState = FindControl<CLabelUI>(pm, RemotePage::LabNStatus);
        m_mtcState = FindControl<CLabelUI>(pm, DataManageTab::LabMStatus);
        m_mtcNumber = FindControl<CLabelUI>(pm, DataManageTab::LabNum);
        m_mtcSwitch = FindControl<CCheckBoxUI>(pm, DataManageTab::CkbMtc);
        m_opcUaSwitch = FindControl<CCheckBoxUI>(pm, DataManageTab::CkbOpcUa);
        m_backupSwitch = FindControl<CCheckBoxUI>(pm, DataManageTab::CkbBackup);
    }
}

std::string StatusBoard::Build(
    AdapterClient& client, const UiSettings& settings, StatusValues& values, int remoteConnections)
{
    // The count arrives later as a pushed notice; the reply says nothing.
    client.ADAPTERUI_REQ_STOPREMOTESUPPORT("get_current_listsize");
    m_adapterRunning = m_adapterProbe();
    values.adapterRunning = m_adapterRunning;
    m_interfacesRead = false;

    std::string text;
    if (!m_adapterRunning) {
        Show(Adapter, kDisconnected, &StatusColour::Red, settings);
        SetPlates(StatusColour::kPlateStopped);
        for (int row = Cloud; row < kRowCount; ++row) {
            SetStateVisible(static_cast<Row>(row), false);
        }
        if (m_cloudSwitch != nullptr) {
            m_cloudSwitch->SetEnabled(false);
        }
        AppendLine(text, Adapter, settings);
        return text;
    }

    Show(Adapter, kConnected, &StatusColour::Green, settings);
    SetPlates(StatusColour::kPlateRunning);
    for (int row = Cloud; row < kRowCount; ++row) {
        SetStateVisible(static_cast<Row>(row), true);
    }
    if (m_cloudSwitch != nullptr) {
        m_cloudSwitch->SetEnabled(true);
    }
    AppendLine(text, Adapter, settings);

    ReadCloud(client, settings);
    AppendLine(text, Cloud, settings);

    const bool supportConnected = remoteConnections > 0;
    Show(Remote, supportConnected ? kConnected : kDisconnected,
        supportConnected ? &StatusColour::Green : &StatusColour::Orange, settings);
    AppendLine(text, Remote, settings);

    ReadDrive(client, settings);
    AppendLine(text, Drive, settings);

    ReadInterfaces(client, settings);
    AppendLine(text, Mtc, settings);
    AppendLine(text, OpcUa, settings);

    const bool backupShown = values.backupAvailable.load();
    if (m_rows[Backup].plate != nullptr) {
        m_rows[Backup].plate->SetVisible(backupShown);
    }
    if (backupShown) {
        ReadBackup(client, settings);
        AppendLine(text, Backup, settings);
    }
    return text;
}

void StatusBoard::ReadCloud(AdapterClient& client, const UiSettings& settings)
{
    // The remote page's connection text follows the same reply.
    if (!client.CLIENT_REQ_INITMODE()) {
        Show(Cloud, kAbnormal, &StatusColour::Red, settings);
        SetText(m_cloudState, settings.Text(kAbnormal));
        return;
    }
    const std::string mode = client.initMode();
    if (mode == "ALL" || mode == "all") {
        const bool connected = client.connected();
        Show(Cloud, connected ? kEnabled : kCutOff, connected ? &StatusColour::Green : &StatusColour::Red,
            settings);
        SetText(m_cloudState, settings.Text(connected ? kOnline : kCutOff));
    } else if (mode == "mtc" || mode == "MTC") {
        Show(Cloud, kDisabled, &StatusColour::Grey, settings);
        Check(m_cloudSwitch, false);
        SetText(m_cloudState, settings.Text(kOffline));
    } else {
        Show(Cloud, kAbnormal, &StatusColour::Red, settings);
        SetText(m_cloudState, settings.Text(kAbnormal));
    }
}

void StatusBoard::ReadDrive(AdapterClient& client, const UiSettings& settings)
{
    bool enabled = false;
    std::string platform;
    if (!client.CLIENT_REQ_PANSTATE(enabled, platform)) {
        return;
    }
    if (!enabled) {
        Show(Drive, kDisabled, &StatusColour::Grey, settings);
        return;
    }
    const std::string sync = client.CLIENT_REQ_PANALLSYNCSTATE();
    const StatusColours* colours = nullptr;
    if (sync == "error") {
        colours = &StatusColour::Red;
    } else if (sync == "running") {
        colours = &StatusColour::Green;
    } else if (sync == "idle") {
        colours = &StatusColour::Orange;
    }
    Show(Drive, kEnabled, colours, settings);
}

void StatusBoard::ReadInterfaces(AdapterClient& client, const UiSettings& settings)
{
    if (!client.UI_REQ_MTCANDOPCUASTATUS()) {
        return;
    }
    m_interfacesRead = true;
    if (client.mtcRunning()) {
        Show(Mtc, kConnected, &StatusColour::Green, settings);
        SetText(m_mtcState, settings.Text(kNormal));
        SetText(m_mtcNumber, std::to_string(client.mtcNumber()));
    } else {
        Show(Mtc, kDisconnected, &StatusColour::Grey, settings);
        SetText(m_mtcState, "");
        SetText(m_mtcNumber, "");
    }
    Check(m_mtcSwitch, client.mtcRunning());
    const bool opcUa = client.opcUaRunning();
    Show(OpcUa, opcUa ? kEnabled : kDisabled, opcUa ? &StatusColour::Green : &StatusColour::Grey, settings);
    Check(m_opcUaSwitch, opcUa);
}

void StatusBoard::ReadBackup(AdapterClient& client, const UiSettings& settings)
{
    std::string error;
    const bool read = client.CLIENT_REQ_BACKUP("READ", error);
    if (read && client.backupValue() == "TRUE") {
        if (error.empty()) {
            Show(Backup, kEnabled, &StatusColour::Green, settings);
            Check(m_backupSwitch, true);
        } else {
            Show(Backup, kAbnormal, &StatusColour::Red, settings);
        }
        return;
    }
    Show(Backup, kDisabled, &StatusColour::Grey, settings);
    Check(m_backupSwitch, false);
}

void StatusBoard::Show(Row row, int stateRow, const StatusColours* colours, const UiSettings& settings)
{
    RowView& view = m_rows[row];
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
    if (view.lamp != nullptr && colours != nullptr) {
        view.lamp->SetBkColor(colours->lamp);
        view.lamp->SetBkColor2(colours->lamp2);
    }
}

void StatusBoard::SetPlates(DWORD colour)
{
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
    text += settings.Text(kLabelRows[row]) + ":" + m_rows[row].state + "\n";
}
