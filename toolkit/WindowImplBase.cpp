/*
 * Base window that builds its UI from a skin file and routes every message through a fixed chain.
 * HandleMessage sends known messages to virtual On* handlers and then tries HandleCustomMessage,
 * the paint manager's MessageHandler and CWindowWnd's default handling, stopping at the first one
 * that claims the message. Most defaults here decline, so a subclass overrides only what it needs.
 * OnCreate sets up the paint manager, attaches the built control tree and registers for
 * notifications before InitWindow runs. OnFinalMessage and the destructor both unregister the
 * window from the paint manager.
 */
#include "toolkit/WindowImplBase.h"

#include "toolkit/CControlUI.h"
#include "toolkit/CDialogBuilder.h"
#include "toolkit/WinApi.h"

#include <QWidget>

namespace DuiLib {

WindowImplBase::WindowImplBase() = default;

// This repeats OnFinalMessage's unregistering, so the object is taken off the paint manager's
// filter and notifier lists even when it is destroyed without that final message.
WindowImplBase::~WindowImplBase()
{
    m_pm.RemovePreMessageFilter(this);
    m_pm.RemoveNotifier(this);
}

void WindowImplBase::InitWindow() { }

void WindowImplBase::Notify(TNotifyUI&) { }

LRESULT WindowImplBase::MessageHandler(UINT, WPARAM, LPARAM, bool& bHandled)
{
    bHandled = false;
    return 0;
}

CControlUI* WindowImplBase::CreateControl(LPCTSTR)
{
    return nullptr;
}

// The folder and file are joined with no separator, so a folder must end with its own separator:
// "skins/" + "main.xml".
std::string WindowImplBase::GetSkinFolder()
{
    return {};
}

// Order matters: the paint manager is initialised before the builder receives it, and the tree is
// attached and the notifier added before InitWindow, so InitWindow can reach the controls.
LRESULT WindowImplBase::OnCreate(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    m_pm.Init(m_hWnd);
    CDialogBuilder builder;
    std::string skin = GetSkinFolder() + GetSkinFile();
    CControlUI* root = builder.Create(skin.c_str(), nullptr, this, &m_pm);
    m_pm.AttachDialog(root);
    m_pm.AddNotifier(this);
    InitWindow();
    bHandled = TRUE;
    return 0;
}

LRESULT WindowImplBase::OnClose(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}

LRESULT WindowImplBase::OnDestroy(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}

// Minimised windows fall through to later handlers; otherwise the answer is TRUE when wParam is 0
// and FALSE when it is nonzero.
LRESULT WindowImplBase::OnNcActivate(UINT, WPARAM wParam, LPARAM, BOOL& bHandled)
{
    if (IsIconic(m_hWnd)) {
        bHandled = FALSE;
    }
    return wParam == 0 ? TRUE : FALSE;
}

// Claims the message with 0, so neither the paint manager nor the default handling sees it.
LRESULT WindowImplBase::OnNcCalcSize(UINT, WPARAM, LPARAM, BOOL&)
{
    return 0;
}

// Caption edges are insets within the widget, and caption.bottom is a height from the top. For a
// 400x300 widget with caption {0, 0, 0, 32}, the area is {0, 0, 400, 32}: (50, 10) gives HTCAPTION
// and (50, 40) gives HTCLIENT.
LRESULT WindowImplBase::OnNcHitTest(UINT, WPARAM, LPARAM lParam, BOOL&)
{
    QWidget* widget = m_pm.GetPaintWidget();
    if (widget == nullptr) {
        return HTCLIENT;
    }
    QPoint local = widget->mapFromGlobal(QPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
    POINT pt {local.x(), local.y()};
    RECT caption = m_pm.GetCaptionRect();
    RECT client {0, 0, widget->width(), widget->height()};
    RECT area {client.left + caption.left, client.top + caption.top, client.right - caption.right,
        client.top + caption.bottom};
    if (!PtInRect(area, pt)) {
        return HTCLIENT;
    }
    CControlUI* control = m_pm.FindControl(pt);
    // Tab-stop controls inside the caption band stay clickable instead of dragging the window.
    if (control != nullptr && (control->GetControlFlags() & UIFLAG_TABSTOP) != 0) {
        return HTCLIENT;
    }
    return HTCAPTION;
}

LRESULT WindowImplBase::OnSize(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}

LRESULT WindowImplBase::OnSysCommand(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}

LRESULT WindowImplBase::OnKeyDown(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}

LRESULT WindowImplBase::OnKillFocus(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}

LRESULT WindowImplBase::OnSetFocus(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}

LRESULT WindowImplBase::OnLButtonDown(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}

LRESULT WindowImplBase::OnLButtonUp(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}

LRESULT WindowImplBase::OnMouseMove(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}

LRESULT WindowImplBase::OnMouseWheel(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}

LRESULT WindowImplBase::HandleCustomMessage(UINT, WPARAM, LPARAM, BOOL& bHandled)
{
    bHandled = FALSE;
    return 0;
}

void WindowImplBase::OnFinalMessage(HWND)
{
    m_pm.RemovePreMessageFilter(this);
    m_pm.RemoveNotifier(this);
}

// handled starts as TRUE, so a handler that never sets bHandled, such as OnNcHitTest, claims its
// message.
LRESULT WindowImplBase::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    BOOL handled = TRUE;
    switch (uMsg) {
    case WM_CREATE:
        result = OnCreate(uMsg, wParam, lParam, handled);
        break;
    case WM_CLOSE:
        result = OnClose(uMsg, wParam, lParam, handled);
        break;
    case WM_DESTROY:
        result = OnDestroy(uMsg, wParam, lParam, handled);
        break;
    case WM_NCACTIVATE:
        result = OnNcActivate(uMsg, wParam, lParam, handled);
        break;
    case WM_NCCALCSIZE:
        result = OnNcCalcSize(uMsg, wParam, lParam, handled);
        break;
    case WM_NCHITTEST:
        result = OnNcHitTest(uMsg, wParam, lParam, handled);
        break;
    case WM_SIZE:
        result = OnSize(uMsg, wParam, lParam, handled);
        break;
    case WM_SYSCOMMAND:
        result = OnSysCommand(uMsg, wParam, lParam, handled);
        break;
    case WM_KEYDOWN:
        result = OnKeyDown(uMsg, wParam, lParam, handled);
        break;
    case WM_KILLFOCUS:
        result = OnKillFocus(uMsg, wParam, lParam, handled);
        break;
    case WM_SETFOCUS:
        result = OnSetFocus(uMsg, wParam, lParam, handled);
        break;
    case WM_LBUTTONDOWN:
        result = OnLButtonDown(uMsg, wParam, lParam, handled);
        break;
    case WM_LBUTTONUP:
        result = OnLButtonUp(uMsg, wParam, lParam, handled);
        break;
    case WM_MOUSEMOVE:
        result = OnMouseMove(uMsg, wParam, lParam, handled);
        break;
    case WM_MOUSEWHEEL:
        result = OnMouseWheel(uMsg, wParam, lParam, handled);
        break;
    // Messages not listed here skip the On* handlers and go straight to HandleCustomMessage.
    default:
        handled = FALSE;
        break;
    }
    if (!handled) {
        result = HandleCustomMessage(uMsg, wParam, lParam, handled);
    }
    if (handled) {
        return result;
    }
    // The paint manager returns its answer through result; when it declines, CWindowWnd's default
    // handling gets the message.
    if (m_pm.MessageHandler(uMsg, wParam, lParam, result)) {
        return result;
    }
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

} // namespace DuiLib
