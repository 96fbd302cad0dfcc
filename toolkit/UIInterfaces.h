#pragma once

#include "toolkit/WinDefs.h"

#include <string>

// The interfaces between the toolkit and the windows built on it:
// notifications of control events, message filters, the builder callback,
// and the events the paint manager hands to controls.

namespace DuiLib {

class CControlUI;

// One control event for the window: "click", "selectchanged", "itemselect",
// "itemclick", "itemactivate", "textchanged", "setfocus", "killfocus",
// "return", "timer", "windowinit". Only input from the operator produces
// them; setting texts or selections from code does not.
struct TNotifyUI {
    std::string sType;
    std::string sVirtualWnd;
    CControlUI* pSender = nullptr;
    DWORD dwTimestamp = 0;
    POINT ptMouse {};
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

class INotifyUI {
public:
    virtual ~INotifyUI() = default;
    virtual void Notify(TNotifyUI& msg) = 0;
};

// A filter sees a window's queued and input messages (keys, mouse, timers,
// posted messages) before the window does. Setting bHandled stops the
// message there.
class IMessageFilterUI {
public:
    virtual ~IMessageFilterUI() = default;
    virtual LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) = 0;
};

// Creates the controls of skin elements the toolkit does not know.
class IDialogBuilderCallback {
public:
    virtual ~IDialogBuilderCallback() = default;
    // Returns a new control for the element name, or null.
    virtual CControlUI* CreateControl(LPCTSTR pstrClass) = 0;
};

// Events the paint manager hands to controls (CControlUI::DoEvent).
enum UIEventType {
    UIEVENT_MOUSEMOVE = 1,
    UIEVENT_MOUSELEAVE,
    UIEVENT_MOUSEENTER,
    UIEVENT_BUTTONDOWN,
    UIEVENT_BUTTONUP,
    UIEVENT_RBUTTONDOWN,
    UIEVENT_DBLCLICK,
    UIEVENT_SCROLLWHEEL,
    UIEVENT_KEYDOWN,
    UIEVENT_KEYUP,
    UIEVENT_SETFOCUS,
    UIEVENT_KILLFOCUS,
    UIEVENT_TIMER,
};

struct TEventUI {
    int Type = 0;
    CControlUI* pSender = nullptr;
    DWORD dwTimestamp = 0;
    POINT ptMouse {};
    UINT chKey = 0; // virtual key code for key events
    WORD wKeyState = 0; // MK_ flags
    WPARAM wParam = 0; // timer id; wheel: positive scrolls up
    LPARAM lParam = 0;
};

// Control flags (CControlUI::GetControlFlags).
constexpr UINT UIFLAG_TABSTOP = 0x00000001;
constexpr UINT UIFLAG_WANTRETURN = 0x00000004;

// Flags of CControlUI::FindControl.
constexpr UINT UIFIND_ALL = 0x00000000;
constexpr UINT UIFIND_VISIBLE = 0x00000001;
constexpr UINT UIFIND_ENABLED = 0x00000002;
constexpr UINT UIFIND_HITTEST = 0x00000004;
constexpr UINT UIFIND_TOP_FIRST = 0x00000008;
constexpr UINT UIFIND_ME_FIRST = 0x80000000;

// Visual states of buttons and options.
constexpr UINT UISTATE_FOCUSED = 0x00000001;
constexpr UINT UISTATE_SELECTED = 0x00000002;
constexpr UINT UISTATE_DISABLED = 0x00000004;
constexpr UINT UISTATE_HOT = 0x00000008;
constexpr UINT UISTATE_PUSHED = 0x00000010;
constexpr UINT UISTATE_CAPTURED = 0x00000040;

using FINDCONTROLPROC = CControlUI* (*)(CControlUI*, LPVOID);

} // namespace DuiLib
