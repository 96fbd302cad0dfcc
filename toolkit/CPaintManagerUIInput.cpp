/*
 * Turns window messages into control events. MessageLoop and TranslateMessage connect the
 * application loop and a window's pre-message filters. MessageHandler runs the message filters,
 * then dispatches by message type. After a button press, m_pEventClick gets moves and the release;
 * otherwise m_pEventHover follows the topmost control under the pointer. An open overlay is
 * hit-tested first and gets keys before the focused control. Handlers reached through SendEvent
 * can change focus and these pointers, so state is rechecked after sends.
 */
#include "toolkit/CControlUI.h"
#include "toolkit/CPaintManagerUI.h"
#include "toolkit/NativeWindow.h"
#include "toolkit/WinApi.h"
#include "toolkit/WindowRegistry.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>

// Input routing: the message loop and the pre-message stage, mouse and keys
// to the control under the pointer, with the focus or with the capture, the
// hot control, and the keyboard focus with its Tab order.

namespace DuiLib {

namespace {

// Accepts every control it is offered, so which control is found rests wholly on the flags passed
// to FindControl.
CControlUI* FindByPoint(CControlUI* control, LPVOID)
{
    return control;
}

// Keeps controls flagged UIFLAG_TABSTOP that take the keyboard, in visiting order, which
// SetNextTabControl uses as the Tab order.
CControlUI* CollectTabStops(CControlUI* control, LPVOID data)
{
    if ((control->GetControlFlags() & UIFLAG_TABSTOP) != 0 && control->IsKeyboardEnabled()) {
        static_cast<std::vector<CControlUI*>*>(data)->push_back(control);
    }
    return nullptr;
}

} // namespace

int CPaintManagerUI::MessageLoop()
{
    // exec keeps running after the last window closes and returns only when quit is asked for.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    return QCoreApplication::exec();
}

bool CPaintManagerUI::TranslateMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    NativeWindow* window = WindowRegistry::Find(hWnd);
    // Unknown handles and windows without a manager give false. The handler's LRESULT is dropped.
    if (window == nullptr || window->PaintManager() == nullptr) {
        return false;
    }
    LRESULT result = 0;
    return window->PaintManager()->PreMessageHandler(uMsg, wParam, lParam, result);
}

void CPaintManagerUI::SendEvent(CControlUI* pControl, int type, POINT pt, WPARAM wParam, UINT key)
{
    TEventUI event;
    event.Type = type;
    event.pSender = pControl;
    event.ptMouse = pt;
    event.wParam = wParam;
    event.chKey = key;
    // wKeyState is the low 16 bits of wParam. Key messages pass wParam 0 and put the key code in
    // chKey instead.
    event.wKeyState = static_cast<WORD>(wParam & 0xFFFF);
    pControl->Event(event);
}

void CPaintManagerUI::SetFocus(CControlUI* pControl)
{
    // Asking again for the current control, or null when nothing has focus, does nothing.
    if (pControl == m_pFocus) {
        return;
    }
    // A refused control leaves the old focus in place.
    if (pControl != nullptr
        && (pControl->GetManager() != this || !pControl->IsVisible() || !pControl->IsEnabled())) {
        return;
    }
    // The window takes Qt focus first, even when focus is being cleared.
    if (QWidget* widget = GetPaintWidget(); widget != nullptr && !widget->hasFocus()) {
        widget->setFocus(Qt::OtherFocusReason);
    }
    if (CControlUI* old = m_pFocus) {
        // Cleared before killfocus is sent, so the old control's handler sees no focus and can set
        // one that the code below then leaves alone.
        m_pFocus = nullptr;
        SendEvent(old, UIEVENT_KILLFOCUS, m_ptLastMousePos);
        SendNotify(old, "killfocus");
    }
    // The handlers above may have moved the focus themselves or removed the
    // control.
    if (pControl == nullptr || m_pFocus != nullptr || pControl->GetManager() != this || !pControl->IsVisible()
        || !pControl->IsEnabled()) {
        return;
    }
    m_pFocus = pControl;
    SendEvent(pControl, UIEVENT_SETFOCUS, m_ptLastMousePos);
    // "setfocus" goes out only if the SETFOCUS handler did not move focus on.
    if (m_pFocus == pControl) {
        SendNotify(pControl, "setfocus");
    }
}

bool CPaintManagerUI::SetNextTabControl(bool bForward)
{
    if (m_pRoot == nullptr) {
        return false;
    }
    std::vector<CControlUI*> stops;
    m_pRoot->FindControl(CollectTabStops, &stops, UIFIND_VISIBLE | UIFIND_ENABLED);
    if (stops.empty()) {
        return false;
    }
    auto it = std::find(stops.begin(), stops.end(), m_pFocus);
    // With 4 stops and focus on index 3, forward gives (3+1)%4 = 0 and backward gives (3+3)%4 = 2.
    // Adding count-1 keeps the sum nonnegative. Focus outside the list starts at the first or last
    // stop.
    int count = static_cast<int>(stops.size());
    int index;
    if (it == stops.end()) {
        index = bForward ? 0 : count - 1;
    } else {
        index = (static_cast<int>(it - stops.begin()) + (bForward ? 1 : count - 1)) % count;
    }
    // Returns true even if SetFocus refuses the stop.
    SetFocus(stops[static_cast<size_t>(index)]);
    return true;
}

bool CPaintManagerUI::RunFilters(
    const std::vector<IMessageFilterUI*>& filters, UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes)
{
    // A filter may remove itself or others while it runs.
    std::vector<IMessageFilterUI*> snapshot = filters;
    for (IMessageFilterUI* filter : snapshot) {
        if (std::find(filters.begin(), filters.end(), filter) == filters.end()) {
            continue;
        }
        // The first filter that sets handled wins: its result goes to lRes and later filters are
        // skipped. Otherwise lRes is untouched.
        bool handled = false;
        LRESULT result = filter->MessageHandler(uMsg, wParam, lParam, handled);
        if (handled) {
            lRes = result;
            return true;
        }
    }
    return false;
}

bool CPaintManagerUI::PreMessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes)
{
    if (RunFilters(m_preFilters, uMsg, wParam, lParam, lRes)) {
        return true;
    }
    if (uMsg == WM_KEYDOWN && wParam == VK_TAB) {
        CloseOverlay();
        // Tab is consumed even when no stop exists. GetKeyState is negative while Shift is down,
        // so Shift+Tab moves backward.
        SetNextTabControl(GetKeyState(static_cast<int>(VK_SHIFT)) >= 0);
        return true;
    }
    return false;
}

void CPaintManagerUI::HandleMouseMove(POINT pt, WPARAM keys)
{
    // While a button is held, moves go only to the pressed control, and hover does not change.
    if (m_pEventClick != nullptr) {
        SendEvent(m_pEventClick, UIEVENT_MOUSEMOVE, pt, keys);
        return;
    }
    CControlUI* hover = FindControl(pt);
    if (hover != m_pEventHover) {
        CControlUI* old = m_pEventHover;
        // Hover is updated before the leave is sent. Enter follows only if the leave handler did
        // not change hover again.
        m_pEventHover = hover;
        if (old != nullptr) {
            SendEvent(old, UIEVENT_MOUSELEAVE, pt, keys);
        }
        if (hover != nullptr && m_pEventHover == hover) {
            SendEvent(hover, UIEVENT_MOUSEENTER, pt, keys);
        }
    }
    // The move also goes to an unchanged hover control.
    if (m_pEventHover != nullptr) {
        SendEvent(m_pEventHover, UIEVENT_MOUSEMOVE, pt, keys);
    }
}

bool CPaintManagerUI::HandleButtonDown(int type, POINT pt, WPARAM keys)
{
    if (m_pOverlay != nullptr && !PtInRect(m_pOverlay->GetPos(), pt)) {
        // A click outside an open drop list only closes it.
        CloseOverlay();
        return true;
    }
    CControlUI* control = FindControl(pt);
    // A hit on a control belonging to another manager is left unhandled.
    if (control == nullptr || control->GetManager() != this) {
        return false;
    }
    m_pEventClick = control;
    // Clicking inside the overlay leaves focus where it was.
    if (control != m_pOverlay) {
        control->SetFocus();
    }
    // If a focus handler cleared or replaced m_pEventClick, the press is not delivered but still
    // counts as handled.
    if (m_pEventClick != control) {
        return true;
    }
    SendEvent(control, type, pt, keys);
    return true;
}

bool CPaintManagerUI::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& lRes)
{
    if (RunFilters(m_filters, uMsg, wParam, lParam, lRes)) {
        return true;
    }
    // For the wheel this point is in screen coordinates and is mapped to the widget below.
    POINT pt {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (uMsg) {
    case WM_SIZE:
        // Returns false so the window's own size handling still runs.
        NeedUpdate();
        return false;
    case WM_MOUSEMOVE:
        m_ptLastMousePos = pt;
        HandleMouseMove(pt, wParam);
        return true;
    case WM_MOUSELEAVE:
        // While a button is held, hover is kept so the press can still be followed.
        if (m_pEventHover != nullptr && m_pEventClick == nullptr) {
            CControlUI* old = m_pEventHover;
            m_pEventHover = nullptr;
            SendEvent(old, UIEVENT_MOUSELEAVE, m_ptLastMousePos);
        }
        return true;
    case WM_LBUTTONDOWN:
        m_ptLastMousePos = pt;
        return HandleButtonDown(UIEVENT_BUTTONDOWN, pt, wParam);
    case WM_LBUTTONDBLCLK:
        m_ptLastMousePos = pt;
        return HandleButtonDown(UIEVENT_DBLCLICK, pt, wParam);
    case WM_LBUTTONUP: {
        m_ptLastMousePos = pt;
        // The release goes to the pressed control even if the pointer has left it. The capture
        // ends before the event is sent.
        CControlUI* control = m_pEventClick;
        if (control == nullptr) {
            return false;
        }
        m_pEventClick = nullptr;
        SendEvent(control, UIEVENT_BUTTONUP, pt, wParam);
        return true;
    }
    case WM_RBUTTONDOWN: {
        // The right button sets no capture, and its release is not routed here.
        m_ptLastMousePos = pt;
        CloseOverlay();
        CControlUI* control = FindControl(pt);
        if (control == nullptr || control->GetManager() != this) {
            return false;
        }
        control->SetFocus();
        SendEvent(control, UIEVENT_RBUTTONDOWN, pt, wParam);
        return true;
    }
    case WM_MOUSEWHEEL: {
        QWidget* widget = GetPaintWidget();
        QPoint local = widget != nullptr ? widget->mapFromGlobal(QPoint(pt.x, pt.y)) : QPoint(pt.x, pt.y);
        POINT at {local.x(), local.y()};
        CControlUI* control = FindControl(at);
        if (control == nullptr) {
            return false;
        }
        SendEvent(control, UIEVENT_SCROLLWHEEL, at, wParam);
        return true;
    }
    case WM_KEYDOWN:
    case WM_KEYUP: {
        int type = uMsg == WM_KEYDOWN ? UIEVENT_KEYDOWN : UIEVENT_KEYUP;
        // The overlay takes keys before the focused control.
        CControlUI* target = m_pOverlay != nullptr ? m_pOverlay : m_pFocus;
        if (target == nullptr) {
            return false;
        }
        SendEvent(target, type, m_ptLastMousePos, 0, static_cast<UINT>(wParam));
        return true;
    }
    case WM_ACTIVATE:
        if (wParam == WA_INACTIVE) {
            CloseOverlay();
        }
        return false;
    case WM_CLOSE:
        CloseOverlay();
        return false;
    default:
        return false;
    }
}

CControlUI* CPaintManagerUI::FindControl(POINT pt)
{
    // Lays out first so hit tests use current positions. The overlay's own rectangle wins over any
    // control beneath it.
    UpdateLayout();
    if (m_pOverlay != nullptr && PtInRect(m_pOverlay->GetPos(), pt)) {
        return m_pOverlay;
    }
    if (m_pRoot == nullptr) {
        return nullptr;
    }
    return m_pRoot->FindControl(FindByPoint, &pt, UIFIND_VISIBLE | UIFIND_HITTEST | UIFIND_TOP_FIRST);
}

bool CPaintManagerUI::ToolTipAt(POINT pt, std::string& tip, RECT& area)
{
    CControlUI* control = FindControl(pt);
    if (control == nullptr || control->GetToolTip().empty()) {
        return false;
    }
    tip = control->GetToolTip();
    // The tip area is the whole control's rectangle.
    area = control->GetPos();
    return true;
}

} // namespace DuiLib
