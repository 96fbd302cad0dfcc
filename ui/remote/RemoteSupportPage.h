#pragma once

#include "ui/binding/BindEntries.h"
#include "ui/framework/ControlRouter.h"
#include "ui/framework/DialogSlot.h"
#include "ui/remote/KdCloudOrayFrame.h"

#include <functional>

class AdapterClient;
class UiSettings;

namespace DuiLib {
class CCheckBoxUI;
class CLabelUI;
class CPaintManagerUI;
struct TNotifyUI;
} // namespace DuiLib

// The remote support page of the desktop main window: the cloud connection
// with its switch CKB_KdCloud, the state of the remote-support service, and
// the entries to binding (Btn_kdcloud), binding administration
// (Btn_bindManage) and the remote-support dialog (Btn_remote). It sends the
// same requests and shows the same texts as the panels' remote dialog; a
// failed switch is also reported in a message box.
//
// A press of the switch goes through the gate the main window shares among
// its switches; a refused or failed press puts the box back. Every control
// may be missing from the skin; what uses a missing control is skipped.
class RemoteSupportPage {
public:
    // Looks the page's controls up in `pm` once. `window` is the main window:
    // it owns the dialogs and message boxes. `pressGate` answers whether a
    // press may act now; `cloudChanged` is called after the switch changed
    // the cloud connection, so the status overview can follow.
    RemoteSupportPage(DuiLib::CPaintManagerUI& pm, DuiLib::HWND window, AdapterClient& client,
        const UiSettings& settings, std::function<bool()> pressGate, std::function<void()> cloudChanged = {});

    // Reads the remote-support service's state and the cloud connection mode
    // and shows them.
    void Refresh();

    // Handles an event of one of the page's controls. Returns true when the
    // event came from one of them.
    bool Notify(DuiLib::TNotifyUI& msg);

    // The open remote-support dialog, or null.
    KdCloudOrayFrame* SupportDialog() const { return m_support.Get(); }
    // The binding entries' dialogs while they run.
    const BindEntries& Binding() const { return m_bind; }

    // The entries to binding and binding administration.
    void OpenBindFrame();
    void OpenBindManage();
    void OpenSupport();

private:
    void PressCloud();

    DuiLib::CPaintManagerUI& m_pm;
    DuiLib::HWND m_window;
    AdapterClient& m_client;
    const UiSettings& m_settings;
    std::function<bool()> m_pressGate;
    std::function<void()> m_cloudChanged;

    DuiLib::CLabelUI* m_service = nullptr;
    DuiLib::CLabelUI* m_connection = nullptr;
    DuiLib::CLabelUI* m_hint = nullptr;
    DuiLib::CCheckBoxUI* m_cloudBox = nullptr;
    DialogSlot<KdCloudOrayFrame> m_support;
    BindEntries m_bind;
    ControlRouter m_router;
};
