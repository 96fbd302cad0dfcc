#pragma once

#include "ui/framework/GatewayStatus.h"
#include "ui/main/StatusColours.h"

#include <array>
#include <string>

class UiSettings;

namespace DuiLib {
class CCheckBoxUI;
class CControlUI;
class CLabelUI;
class CPaintManagerUI;
} // namespace DuiLib

// The status overview of the main window: one row per gateway service with
// a coloured lamp and a state text, and the same facts as the tray icon's
// tooltip text. On the desktop face it also shows the cloud switch and the
// remote page's connection text, which follow the same facts.
//
// Every control may be missing from the skin; what uses a missing control is
// skipped.
class StatusBoard {
public:
    enum Row { Adapter, Cloud, Remote, Drive, Mtc, OpcUa, Backup, kRowCount };

    // Looks the rows (and on the desktop face the cloud, drive and remote
    // support controls) up in `pm` once, and names the rows from the text
    // table in the language of `settings`, as the tooltip does.
    StatusBoard(DuiLib::CPaintManagerUI& pm, const UiSettings& settings);

    // Colours the rows after `status` and returns the tooltip text: one line
    // "label:state" per shown row. When the adapter does not run, or runs
    // but does not answer, only its own row is shown; a silent adapter reads
    // abnormal with the time of its last answer. A part of `status` that was not read leaves its row
    // as it was, but for the cloud, which then reads abnormal.
    std::string Show(const GatewayStatus& status, const UiSettings& settings);

    // The desktop's cloud, drive and remote-support boxes show the state last
    // shown: a click on them changes nothing until they switch anything.
    void ShowSwitches();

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
    // Adds to the adapter row's state when the adapter last answered.
    void AppendSilence(const std::string& lastAnswer, bool english);

    void ShowCloud(const GatewayStatus& status, const UiSettings& settings);
    void ShowDrive(const GatewayStatus& status, const UiSettings& settings);
    void ShowInterfaces(const GatewayStatus& status, const UiSettings& settings);
    void ShowBackup(const GatewayStatus& status, const UiSettings& settings);

    bool m_desktop;
    std::array<RowView, kRowCount> m_rows;
    bool m_cloudOn = false;
    bool m_driveOn = false;
    bool m_remoteOn = false;

    // Desktop controls that follow the cloud and drive rows.
    DuiLib::CCheckBoxUI* m_cloudSwitch = nullptr;
    DuiLib::CLabelUI* m_cloudState = nullptr;
    DuiLib::CCheckBoxUI* m_driveSwitch = nullptr;
    DuiLib::CCheckBoxUI* m_remoteSwitch = nullptr;
};
