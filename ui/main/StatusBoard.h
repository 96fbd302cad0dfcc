#pragma once

#include "ui/main/StatusColours.h"

#include <array>
#include <functional>
#include <string>

class AdapterClient;
class UiSettings;
class StatusValues;

namespace DuiLib {
class CCheckBoxUI;
class CControlUI;
class CLabelUI;
class CPaintManagerUI;
} // namespace DuiLib

// The status overview of the main window: one row per gateway service with
// a coloured lamp and a state text, refreshed from the adapter, and the same
// facts as the tray icon's tooltip text. On the desktop face a refresh also
// sets the page controls that mirror the same facts (the cloud switch, the
// MTConnect state and number, the interface and backup switches).
//
// Every control may be missing from the skin; what uses a missing control is
// skipped.
class StatusBoard {
public:
    enum Row { Adapter, Cloud, Remote, Drive, Mtc, OpcUa, Backup, kRowCount };

    // Answers whether an adapter process runs.
    using AdapterProbe = std::function<bool()>;

    // Looks the rows (and on the desktop face the page controls) up in `pm`
    // once.
    StatusBoard(DuiLib::CPaintManagerUI& pm, bool desktopFace, AdapterProbe adapterRunning);

    // Asks the adapter for every service's state in a fixed order, colours
    // the rows and returns the tooltip text: one line "label:state" per shown
    // row. When the adapter does not run, only its own row is shown and
    // nothing is sent but the request for the support plug-in's connection
    // count, whose answer arrives later as a pushed notice;
    // `remoteConnections` is the count known now.
    std::string Build(
        AdapterClient& client, const UiSettings& settings, StatusValues& values, int remoteConnections);

    // Whether the last Build could read the MTConnect and OPC UA states.
    bool InterfacesRead() const { return m_interfacesRead; }
    // Whether the last Build saw the adapter running.
    bool AdapterSeenRunning() const { return m_adapterRunning; }

    // The state text and colours a row shows now (for checks and tests).
    const std::string& StateText(Row row) const { return m_rows[row].state; }
    const StatusColours* Colours(Row row) const { return m_rows[row].colours; }

private:
    struct RowView {
        DuiLib::CControlUI* plate = nullptr;
        DuiLib::CLabelUI* label = nullptr;
        DuiLib::CControlUI* lamp = nullptr;
        std::string state;
        const StatusColours* colours = nullptr;
    };

    // Shows `stateRow` (a text row) in `colours`; null colours keep the
    // row's colours as they are.
    void Show(Row row, int stateRow, const StatusColours* colours, const UiSettings& settings);
    void SetPlates(DuiLib::DWORD colour);
    // Shows or hides a row's state label and lamp.
    void SetStateVisible(Row row, bool visible);
    void AppendLine(std::string& text, Row row, const UiSettings& settings) const;

    void ReadCloud(AdapterClient& client, const UiSettings& settings);
    void ReadDrive(AdapterClient& client, const UiSettings& settings);
    void ReadInterfaces(AdapterClient& client, const UiSettings& settings);
    void ReadBackup(AdapterClient& client, const UiSettings& settings);

    bool m_desktop;
    AdapterProbe m_adapterProbe;
    std::array<RowView, kRowCount> m_rows;
    bool m_interfacesRead = false;
    bool m_adapterRunning = false;

    // Desktop page controls that mirror the overview.
    DuiLib::CCheckBoxUI* m_cloudSwitch = nullptr;
    DuiLib::CLabelUI* m_cloudState = nullptr;
    DuiLib::CLabelUI* m_mtcState = nullptr;
    DuiLib::CLabelUI* m_mtcNumber = nullptr;
    DuiLib::CCheckBoxUI* m_mtcSwitch = nullptr;
    DuiLib::CCheckBoxUI* m_opcUaSwitch = nullptr;
    DuiLib::CCheckBoxUI* m_backupSwitch = nullptr;
};
