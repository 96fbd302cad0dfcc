/*
 * Implements the Win32 window calls the toolkit uses, on top of Qt. Each call looks up the HWND in
 * the window registry to find its NativeWindow, then becomes a QWidget operation or a direct call
 * of the CWindowWnd's HandleMessage. SendMessage runs at once. PostMessage queues a call on the
 * application object, which looks the handle up again when it runs and passes the message through
 * the pre-message filters. DestroyWindow tears down in a fixed order: owned windows, WM_DESTROY,
 * timers, the paint manager link, the registry entry, then OnFinalMessage. Region handles are heap
 * objects wrapping a QRegion, freed by DeleteObject.
 */
#include "toolkit/WinApi.h"

#include "toolkit/AnsiText.h"
#include "toolkit/CPaintManagerUI.h"
#include "toolkit/CWindowWnd.h"
#include "toolkit/NativeWindow.h"
#include "toolkit/WindowRegistry.h"

#include <QApplication>
#include <QEventLoop>
#include <QPainterPath>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <vector>

namespace DuiLib {

// The object an HRGN points to.
struct RegionHandleTag {
    QRegion region;
};

namespace {

NativeWindow* WindowOf(HWND hWnd)
{
    return WindowRegistry::Find(hWnd);
}

// Posted and timer messages pass the pre-message filters of the window's
// paint manager, as queued messages do on their way through a message loop.
void DeliverQueued(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    NativeWindow* window = WindowOf(hWnd);
    // A window destroyed after the post but before delivery is no longer found, and the message is
    // dropped.
    if (window != nullptr) {
        window->DeliverInput(uMsg, wParam, lParam);
    }
}

} // namespace

LRESULT SendMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    NativeWindow* window = WindowOf(hWnd);
    // Unknown handles, and windows already cut off from their CWindowWnd, return 0 without any
    // handling.
    if (window == nullptr || window->Window() == nullptr) {
        return 0;
    }
    CWindowWnd* target = window->Window();
    // A WM_CLOSE reaching a window in a modal run records its wParam as the modal result before
    // the window handles it.
    if (uMsg == WM_CLOSE && target->m_modalLoop != nullptr) {
        target->m_modalResult = static_cast<UINT>(wParam);
    }
    return target->HandleMessage(uMsg, wParam, lParam);
}

BOOL PostMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    QCoreApplication* app = QCoreApplication::instance();
    // Fails when no application exists or the handle is not alive. DeliverQueued looks the handle
    // up again when the call runs.
    if (app == nullptr || !WindowRegistry::IsAlive(hWnd)) {
        return FALSE;
    }
    // The call captures plain values only, so it holds no pointer to the window.
    QMetaObject::invokeMethod(
        app, [hWnd, uMsg, wParam, lParam] { DeliverQueued(hWnd, uMsg, wParam, lParam); },
        Qt::QueuedConnection);
    return TRUE;
}

BOOL PostMessage(HWND hWnd, UINT uMsg, WPARAM wParam, MessagePayload payload)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr || !WindowRegistry::IsAlive(hWnd)) {
        return FALSE;
    }
    // The queued call owns the payload: Qt destroys the call, and the payload
    // with it, after running it or when it discards the call unrun.
    QMetaObject::invokeMethod(
        app,
        [hWnd, uMsg, wParam, payload = std::move(payload)]() mutable {
            MessagePayload::DeliveryScope scope(payload);
            // scope.Param() supplies the LPARAM that the filters and the window receive.
            DeliverQueued(hWnd, uMsg, wParam, scope.Param());
        },
        Qt::QueuedConnection);
    return TRUE;
}

void PostQuitMessage(int code)
{
    QCoreApplication::exit(code);
}

LRESULT DefWindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM)
{
    switch (uMsg) {
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits of an SC_ code are reserved, so they are masked off before comparing.
        switch (wParam & 0xFFF0) {
        case SC_CLOSE:
            // SC_CLOSE goes through WM_CLOSE, so a window that handles WM_CLOSE itself can keep
            // the window open.
            SendMessage(hWnd, WM_CLOSE, 0, 0);
            break;
        case SC_MINIMIZE:
            ShowWindow(hWnd, SW_MINIMIZE);
            break;
        case SC_MAXIMIZE:
            ShowWindow(hWnd, SW_SHOWMAXIMIZED);
            break;
        case SC_RESTORE:
            ShowWindow(hWnd, SW_RESTORE);
            break;
        default:
            break;
        }
        return 0;
    case WM_NCHITTEST:
        // Every point counts as client area by default. Only a window that answers HTCAPTION gets
        // system moves from NativeWindow.
        return HTCLIENT;
    case WM_NCACTIVATE:
        return TRUE;
    default:
        return 0;
    }
}

BOOL DestroyWindow(HWND hWnd)
{
    NativeWindow* window = WindowOf(hWnd);
    if (window == nullptr) {
        return FALSE;
    }
    // Marked first, so close events during teardown send no second SC_CLOSE.
    window->SetDestroying();
    // Owned windows go first, recursively, so each gets its WM_DESTROY before its owner does.
    for (HWND owned : WindowRegistry::OwnedBy(hWnd)) {
        DestroyWindow(owned);
    }
    // WM_DESTROY is sent while the window is still registered and attached, so its handler can
    // still use the handle.
    SendMessage(hWnd, WM_DESTROY, 0, 0);
    window->KillAllTimers();
    if (CPaintManagerUI* manager = window->PaintManager()) {
        manager->DetachWindow();
    }
    window->hide();
    WindowRegistry::Remove(hWnd);
    CWindowWnd* owner = window->Window();
    // Cut off before deleteLater, so the dying widget passes no more messages to the CWindowWnd.
    // The widget is deleted later by the event loop.
    window->DetachWindow();
    window->deleteLater();
    if (owner != nullptr) {
        if (owner->m_modalLoop != nullptr) {
            // Ends a modal run on this window. The result stays what WM_CLOSE recorded.
            owner->m_modalLoop->exit(0);
        }
        // The handle is cleared before OnFinalMessage, which still receives the old value.
        owner->m_hWnd = nullptr;
        owner->OnFinalMessage(hWnd);
    }
    return TRUE;
}

BOOL IsWindow(HWND hWnd)
{
    return WindowOf(hWnd) != nullptr ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hWnd)
{
    NativeWindow* window = WindowOf(hWnd);
    return window != nullptr && window->isVisible() ? TRUE : FALSE;
}

BOOL IsIconic(HWND hWnd)
{
    NativeWindow* window = WindowOf(hWnd);
    return window != nullptr && window->isMinimized() ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hWnd)
{
    NativeWindow* window = WindowOf(hWnd);
    return window != nullptr && window->isMaximized() ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND hWnd)
{
    NativeWindow* window = WindowOf(hWnd);
    return window != nullptr && window->isEnabled() ? TRUE : FALSE;
}

BOOL EnableWindow(HWND hWnd, BOOL enable)
{
    NativeWindow* window = WindowOf(hWnd);
    if (window == nullptr) {
        return FALSE;
    }
    // Returns the previous state as Windows does: TRUE when the window was disabled.
    BOOL wasDisabled = window->isEnabled() ? FALSE : TRUE;
    if (enable != FALSE) {
        window->setEnabled(true);
        return wasDisabled;
    }
    // Qt disables a widget's child windows with it and takes the keyboard
    // from their boxes; a disabled owner leaves the windows it owns as they
    // were. So an owned window that was enabled stays so, and keeps the box
    // that held its keys (the dialog that a modal run disables its opener
    // for).
    struct Owned {
        // QPointer reads null if a recorded widget is deleted before it is re-enabled.
        QPointer<QWidget> window;
        QPointer<QWidget> focus;
    };
    std::vector<Owned> owned;
    for (QObject* child : window->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // Only enabled child windows are recorded, so ones already disabled stay disabled.
        if (widget != nullptr && widget->isWindow() && widget->isEnabled()) {
            owned.push_back({widget, widget->focusWidget()});
        }
    }
    window->setEnabled(false);
    for (const Owned& o : owned) {
        if (o.window != nullptr) {
            o.window->setEnabled(true);
            // Focus is restored only for a child inside the owned window. The window itself needs
            // no call.
            if (o.focus != nullptr && o.focus != o.window) {
                o.focus->setFocus(Qt::OtherFocusReason);
            }
        }
    }
    return wasDisabled;
}

BOOL ShowWindow(HWND hWnd, int cmdShow)
{
    NativeWindow* window = WindowOf(hWnd);
    if (window == nullptr) {
        return FALSE;
    }
    // Returns whether the window was visible before the call.
    BOOL wasVisible = window->isVisible() ? TRUE : FALSE;
    switch (cmdShow) {
    case SW_HIDE:
        window->hide();
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
        window->showMinimized();
        break;
    case SW_SHOWMAXIMIZED:
        window->showMaximized();
        break;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA:
        // The attribute holds only for this show, so later shows activate again.
        window->setAttribute(Qt::WA_ShowWithoutActivating, true);
        window->show();
        window->setAttribute(Qt::WA_ShowWithoutActivating, false);
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        // Restore leaves a normal window's geometry alone and only shows it.
        if (window->isMinimized() || window->isMaximized()) {
            window->showNormal();
        } else {
            window->show();
        }
        window->activateWindow();
        break;
    // Any other command, SW_SHOW included, shows and activates.
    default:
        window->show();
        window->activateWindow();
        break;
    }
    return wasVisible;
}

HWND GetParent(HWND hWnd)
{
    NativeWindow* window = WindowOf(hWnd);
    // The owner handle is returned only while it is alive, so a destroyed owner reads as none.
    return window != nullptr && WindowRegistry::IsAlive(window->OwnerHandle()) ? window->OwnerHandle()
                                                                               : nullptr;
}

BOOL GetWindowRect(HWND hWnd, RECT* rect)
{
    NativeWindow* window = WindowOf(hWnd);
    if (window == nullptr || rect == nullptr) {
        return FALSE;
    }
    // geometry excludes the window frame; GetWindowFrameRect reports the frame.
    QRect g = window->geometry();
    *rect = RECT {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    return TRUE;
}

BOOL GetWindowFrameRect(HWND hWnd, RECT* rect)
{
    NativeWindow* window = WindowOf(hWnd);
    if (window == nullptr || rect == nullptr) {
        return FALSE;
    }
    const QRect g = window->frameGeometry();
    *rect = RECT {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    return TRUE;
}

BOOL GetClientRect(HWND hWnd, RECT* rect)
{
    NativeWindow* window = WindowOf(hWnd);
    if (window == nullptr || rect == nullptr) {
        return FALSE;
    }
    *rect = RECT {0, 0, window->width(), window->height()};
    return TRUE;
}

BOOL SetWindowPos(HWND hWnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    NativeWindow* window = WindowOf(hWnd);
    if (window == nullptr) {
        return FALSE;
    }
    // TOPMOST and NOTOPMOST change the extended style, and HWND_TOP raises. Any other insertAfter
    // value is not used.
    if ((flags & SWP_NOZORDER) == 0) {
        if (insertAfter == HWND_TOPMOST) {
            window->SetExStyle(window->ExStyle() | WS_EX_TOPMOST);
        } else if (insertAfter == HWND_NOTOPMOST) {
            window->SetExStyle(window->ExStyle() & ~WS_EX_TOPMOST);
        } else if (insertAfter == HWND_TOP) {
            window->raise();
        }
    }
    if ((flags & SWP_NOMOVE) == 0) {
        window->move(x, y);
    }
    // Negative sizes leave the size unchanged.
    if ((flags & SWP_NOSIZE) == 0 && cx >= 0 && cy >= 0) {
        window->resize(cx, cy);
    }
    if ((flags & SWP_SHOWWINDOW) != 0) {
        ShowWindow(hWnd, (flags & SWP_NOACTIVATE) != 0 ? SW_SHOWNA : SW_SHOW);
    }
    // Hiding comes after showing, so flags asking for both leave the window hidden.
    if ((flags & SWP_HIDEWINDOW) != 0) {
        window->hide();
    }
    return TRUE;
}

BOOL MoveWindow(HWND hWnd, int x, int y, int cx, int cy, BOOL)
{
    // The repaint flag is not used.
    return SetWindowPos(hWnd, nullptr, x, y, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL SetWindowText(HWND hWnd, LPCTSTR text)
{
    NativeWindow* window = WindowOf(hWnd);
    if (window == nullptr) {
        return FALSE;
    }
    window->setWindowTitle(AnsiToQString(text != nullptr ? text : ""));
    return TRUE;
}

std::string GetWindowText(HWND hWnd)
{
    NativeWindow* window = WindowOf(hWnd);
    return window != nullptr ? QStringToAnsi(window->windowTitle()) : std::string();
}

LONG GetWindowLong(HWND hWnd, int index)
{
    NativeWindow* window = WindowOf(hWnd);
    if (window == nullptr) {
        return 0;
    }
    if (index == GWL_EXSTYLE) {
        return static_cast<LONG>(window->ExStyle());
    }
    // Any index other than the two styles returns 0.
    if (index != GWL_STYLE) {
        return 0;
    }
    // The state bits are worked out from the widget on each call, not stored, so they match what
    // Qt shows at that moment.
    DWORD style = window->Style();
    if (window->isVisible()) {
        style |= WS_VISIBLE;
    }
    if (!window->isEnabled()) {
        style |= WS_DISABLED;
    }
    if (window->isMinimized()) {
        style |= WS_MINIMIZE;
    }
    if (window->isMaximized()) {
        style |= WS_MAXIMIZE;
    }
    return static_cast<LONG>(style);
}

LONG SetWindowLong(HWND hWnd, int index, LONG value)
{
    NativeWindow* window = WindowOf(hWnd);
    if (window == nullptr) {
        return 0;
    }
    // The returned value includes the live state bits.
    LONG previous = GetWindowLong(hWnd, index);
    constexpr DWORD kStateBits = WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE;
    if (index == GWL_STYLE) {
        // State bits in the new value are dropped, so setting WS_VISIBLE here does not show the
        // window.
        window->SetStyle(static_cast<DWORD>(value) & ~kStateBits);
    } else if (index == GWL_EXSTYLE) {
        window->SetExStyle(static_cast<DWORD>(value));
    }
    return previous;
}

BOOL SetForegroundWindow(HWND hWnd)
{
    NativeWindow* window = WindowOf(hWnd);
    if (window == nullptr) {
        return FALSE;
    }
    window->raise();
    window->activateWindow();
    return TRUE;
}

HWND GetForegroundWindow()
{
    // Only a NativeWindow counts. Any other active Qt window gives null.
    auto* window = dynamic_cast<NativeWindow*>(QApplication::activeWindow());
    return window != nullptr ? window->Handle() : nullptr;
}

BOOL BringWindowToTop(HWND hWnd)
{
    NativeWindow* window = WindowOf(hWnd);
    if (window == nullptr) {
        return FALSE;
    }
    window->raise();
    return TRUE;
}

HWND SetFocus(HWND hWnd)
{
    // Returns the handle that had focus before the call.
    HWND previous = GetFocus();
    NativeWindow* window = WindowOf(hWnd);
    if (window != nullptr) {
        window->activateWindow();
        // A box's editor is a child of the window. When the window's own
        // code already put the keys into one (a dialog focusing its first box
        // before it is shown), focusing the window keeps them there, as the
        // window system hands focus back to the child a dialog last focused.
        QWidget* child = window->focusWidget();
        if (child != nullptr && window->isAncestorOf(child)) {
            child->setFocus(Qt::OtherFocusReason);
        } else {
            window->setFocus(Qt::OtherFocusReason);
        }
    }
    return previous;
}

HWND GetFocus()
{
    QWidget* focus = QApplication::focusWidget();
    // Gives the top-level window's handle even when a child editor holds the focus.
    auto* window = focus != nullptr ? dynamic_cast<NativeWindow*>(focus->window()) : nullptr;
    return window != nullptr ? window->Handle() : nullptr;
}

BOOL InvalidateRect(HWND hWnd, const RECT* rect, BOOL)
{
    NativeWindow* window = WindowOf(hWnd);
    if (window == nullptr) {
        return FALSE;
    }
    // A null rect marks the whole window. The erase flag is not used.
    if (rect == nullptr) {
        window->Invalidate();
    } else {
        window->Invalidate(QRect(rect->left, rect->top, RectWidth(*rect), RectHeight(*rect)));
    }
    return TRUE;
}

BOOL UpdateWindow(HWND hWnd)
{
    NativeWindow* window = WindowOf(hWnd);
    if (window == nullptr) {
        return FALSE;
    }
    // Paints the pending areas before returning.
    window->PaintInvalidated();
    return TRUE;
}

UINT_PTR SetTimer(HWND hWnd, UINT_PTR id, UINT elapse, void*)
{
    NativeWindow* window = WindowOf(hWnd);
    if (window == nullptr) {
        return 0;
    }
    // The callback pointer is not used; expiry always arrives as WM_TIMER.
    window->SetWindowTimer(id, elapse);
    return id;
}

BOOL KillTimer(HWND hWnd, UINT_PTR id)
{
    NativeWindow* window = WindowOf(hWnd);
    return window != nullptr && window->KillWindowTimer(id) ? TRUE : FALSE;
}

SHORT GetKeyState(int vk)
{
    Qt::KeyboardModifiers modifiers = NativeWindow::LastModifiers();
    bool down = false;
    // Only Shift, Ctrl and Alt are known; every other key reads as up. A pressed key has the high
    // bit set (-32768, that is 0x8000), and the toggle bit is never set.
    if (vk == static_cast<int>(VK_SHIFT)) {
        down = modifiers.testFlag(Qt::ShiftModifier);
    } else if (vk == static_cast<int>(VK_CONTROL)) {
        down = modifiers.testFlag(Qt::ControlModifier);
    } else if (vk == static_cast<int>(VK_MENU)) {
        down = modifiers.testFlag(Qt::AltModifier);
    }
    return down ? static_cast<SHORT>(-32768) : 0;
}

int GetSystemMetrics(int index)
{
    // Only the primary screen is measured. Unknown indexes and a missing screen give 0.
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return 0;
    }
    if (index == SM_CXSCREEN) {
        return screen->geometry().width();
    }
    if (index == SM_CYSCREEN) {
        return screen->geometry().height();
    }
    return 0;
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    QPainterPath path;
    // Win32 takes the ellipse's width and height, Qt the corner radii, so both are halved: a 10 x
    // 6 ellipse gives radii 5 x 3.
    path.addRoundedRect(
        QRectF(left, top, right - left, bottom - top), ellipseWidth / 2.0, ellipseHeight / 2.0);
    // The curve is flattened to an integer polygon for QRegion. The caller owns the handle and
    // frees it with DeleteObject.
    return new RegionHandleTag {QRegion(path.toFillPolygon().toPolygon())};
}

int SetWindowRgn(HWND hWnd, HRGN region, BOOL)
{
    NativeWindow* window = WindowOf(hWnd);
    if (window == nullptr) {
        return 0;
    }
    // A null region removes the mask. The redraw flag is not used.
    if (region == nullptr) {
        window->clearMask();
    } else {
        window->setMask(region->region);
    }
    return 1;
}

BOOL DeleteObject(HRGN region)
{
    // Deleting null does nothing in C++.
    delete region;
    return TRUE;
}

} // namespace DuiLib
