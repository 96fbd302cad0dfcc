#pragma once

#include "toolkit/WinDefs.h"
#include "ui/account/DataSwitchActions.h"
#include "ui/framework/ControlRouter.h"

#include <functional>
#include <string>

class UiSettings;
struct GatewayStatus;

namespace DuiLib {
class CCheckBoxUI;
class CControlUI;
class CLabelUI;
class CPaintManagerUI;
struct TNotifyUI;
} // namespace DuiLib

// The data management page of the desktop main window: the MTConnect and
// OPC UA servers and the local backup with their state, and the three check
// boxes that switch them. It sends the same requests and shows the same texts
// as the panel models' data management dialog (DataSwitchActions); a backup
// change is also reported in a message box.
//
// A press of a switch acts on the state the box had before the click. Presses
// go through the gate the main window shares among its switches; a refused
// press leaves the box as it was, and for OPC UA and the backup also asks the
// main window for a status refresh (kStatusRefreshMessage).
//
// Every control may be missing from the skin; what uses a missing control is
// skipped.
class DataManagePage {
public:
    // Posted to the main window when the gate refused a press, so that the
    // page shows the real state again.
    static constexpr DuiLib::UINT kStatusRefreshMessage = DuiLib::WM_USER + 105; // 1129

    // Looks the page's controls up in `pm` once. `window` is the main window:
    // it owns the message boxes and receives kStatusRefreshMessage.
    // `pressGate` answers whether a press may act now.
    DataManagePage(DuiLib::CPaintManagerUI& pm, DuiLib::HWND window, AdapterClient& client,
        const UiSettings& settings, std::function<bool()> pressGate);

    // Reads the state of both servers (MTConnect with its number) and, when
    // the device has a local backup, the backup's state, and shows them.
    void Refresh();
    // Shows the servers and the backup as a status read found them. Without
    // a backup its controls are hidden and its switch disabled.
    void Show(const GatewayStatus& status);

    // Handles an event of one of the page's controls. Returns true when the
    // event came from one of them (whether or not it asked for an action).
    bool Notify(DuiLib::TNotifyUI& msg);

    // Whether the last Refresh found a local backup on this device.
    bool BackupAvailable() const { return m_backupAvailable; }

private:
    using SwitchAction = void (DataManagePage::*)(bool wasOn);

    void ShowServers(const GatewayStatus& status);
    void ShowBackup(const GatewayStatus& status);

    // A switch box has just changed its state on a click. A refused press
    // puts it back and, when `refreshWhenRefused`, asks the main window for a
    // status refresh.
    void PressMtc();
    void PressOpcUa();
    void PressBackup();
    void Press(DuiLib::CCheckBoxUI* box, SwitchAction action, bool refreshWhenRefused);
    void SwitchMtc(bool wasOn);
    void SwitchOpcUa(bool wasOn);
    void SwitchBackup(bool wasOn);

    void ShowTip(const std::string& text, DuiLib::DWORD colour);
    void SetText(DuiLib::CLabelUI* label, const std::string& text);
    static void SetVisible(DuiLib::CControlUI* control, bool visible);
    static void Check(DuiLib::CCheckBoxUI* box, bool checked);

    DuiLib::CPaintManagerUI& m_pm;
    DuiLib::HWND m_window;
    AdapterClient& m_client;
    const UiSettings& m_settings;
    std::function<bool()> m_pressGate;
    DataSwitchActions m_actions;
    bool m_backupAvailable = false;

    DuiLib::CControlUI* m_treeMtc = nullptr;
    DuiLib::CControlUI* m_treeOpcUa = nullptr;
    DuiLib::CControlUI* m_treeBackup = nullptr;
    DuiLib::CLabelUI* m_mtcTip = nullptr;
    DuiLib::CLabelUI* m_mtcStatus = nullptr;
    DuiLib::CLabelUI* m_mtcNumberTip = nullptr;
    DuiLib::CLabelUI* m_mtcNumber = nullptr;
    DuiLib::CLabelUI* m_tipBackup = nullptr;
    DuiLib::CCheckBoxUI* m_mtcBox = nullptr;
    DuiLib::CCheckBoxUI* m_opcUaBox = nullptr;
    DuiLib::CCheckBoxUI* m_backupBox = nullptr;
    ControlRouter m_router;
};
