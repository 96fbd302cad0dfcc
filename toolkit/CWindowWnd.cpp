/*
 * Ties a CWindowWnd object to a NativeWindow found through WindowRegistry by its handle.
 * CenterWindow, SetIcon, ResizeClient and the destructor look the window up and do nothing when it
 * is gone. Create builds the window hidden, delivers WM_CREATE synchronously, and shows the window
 * only after that succeeded. ShowModal runs a nested event loop that the destructor ends. Icons
 * come from a process-wide table of images keyed by resource id.
 */
#include "toolkit/CWindowWnd.h"

#include "toolkit/AnsiText.h"
#include "toolkit/ImageCache.h"
#include "toolkit/NativeWindow.h"
#include "toolkit/WinApi.h"
#include "toolkit/WindowRegistry.h"

#include <QApplication>
#include <QEventLoop>
#include <QPixmap>
#include <QScreen>
#include <map>

namespace DuiLib {

namespace {

std::map<UINT, std::string>& IconResources()
{
    // Process-wide and shared by every window; SetIconResource overwrites an earlier image for the
    // same id.
    static std::map<UINT, std::string> icons;
    return icons;
}

} // namespace

CWindowWnd::CWindowWnd() = default;

CWindowWnd::~CWindowWnd()
{
    if (m_modalLoop != nullptr) {
        // Ends a running ShowModal loop so its nested exec returns.
        m_modalLoop->exit(0);
    }
    NativeWindow* window = WindowRegistry::Find(m_hWnd);
    if (window == nullptr) {
        return;
    }
    // The object goes before its window: cut the window loose without any
    // further message, since no derived part of this object exists any more.
    window->DetachWindow();
    window->SetDestroying();
    window->KillAllTimers();
    window->hide();
    WindowRegistry::Remove(m_hWnd);
    // The window is freed later by the event loop, not here.
    window->deleteLater();
}

HWND CWindowWnd::Create(
    HWND hwndParent, LPCTSTR pstrName, DWORD dwStyle, DWORD dwExStyle, const RECT& rc, HMENU hMenu)
{
    return Create(
        hwndParent, pstrName, dwStyle, dwExStyle, rc.left, rc.top, RectWidth(rc), RectHeight(rc), hMenu);
}

HWND CWindowWnd::Create(
    HWND hwndParent, LPCTSTR pstrName, DWORD dwStyle, DWORD dwExStyle, int x, int y, int cx, int cy, HMENU)
{
    // A second Create on an object whose window is alive fails instead of replacing it.
    if (m_hWnd != nullptr && IsWindow(m_hWnd)) {
        return nullptr;
    }
    NativeWindow* owner = WindowRegistry::Find(hwndParent);
    HWND ownerHandle = owner != nullptr ? hwndParent : nullptr;
    // WS_VISIBLE is stripped so the window stays hidden until WM_CREATE has been answered.
    auto* window = new NativeWindow(this, owner, ownerHandle, dwStyle & ~WS_VISIBLE, dwExStyle);
    m_hWnd = window->Handle();
    window->setWindowTitle(AnsiToQString(pstrName != nullptr ? pstrName : ""));
    if (x != CW_USEDEFAULT && y != CW_USEDEFAULT) {
        window->move(x, y);
    }
    if (cx != CW_USEDEFAULT && cy != CW_USEDEFAULT && cx > 0 && cy > 0) {
        window->resize(cx, cy);
    }
    // The handle is copied because the WM_CREATE handler may destroy the window; IsWindow on the
    // copy then tells whether it survived.
    HWND handle = m_hWnd;
    LRESULT created = DuiLib::SendMessage(handle, WM_CREATE, 0, 0);
    if (!IsWindow(handle)) {
        return nullptr;
    }
    if (created == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    if ((dwStyle & WS_VISIBLE) != 0) {
        window->show();
    }
    return handle;
}

void CWindowWnd::ShowWindow(bool bShow, bool bTakeFocus)
{
    // Hiding maps to SW_HIDE; showing maps to SW_SHOWNORMAL, or to SW_SHOWNOACTIVATE when focus is
    // not to be taken.
    DuiLib::ShowWindow(m_hWnd, bShow ? (bTakeFocus ? SW_SHOWNORMAL : SW_SHOWNOACTIVATE) : SW_HIDE);
}

UINT CWindowWnd::ShowModal()
{
    HWND handle = m_hWnd;
    if (!IsWindow(handle)) {
        return static_cast<UINT>(-1);
    }
    HWND owner = GetParent(handle);
    ShowWindow(true, true);
    if (owner != nullptr) {
        // The owner is disabled so it takes no input while the modal loop runs.
        EnableWindow(owner, FALSE);
    }
    QEventLoop loop;
    m_modalLoop = &loop;
    m_modalResult = 0;
    // Showing may already have ended the window, and then the loop isn't entered at all.
    if (IsWindow(handle)) {
        loop.exec();
    }
    m_modalLoop = nullptr;
    // The owner may have been destroyed meanwhile, so it is checked before being enabled and
    // raised.
    if (owner != nullptr && IsWindow(owner)) {
        EnableWindow(owner, TRUE);
        SetForegroundWindow(owner);
    }
    return m_modalResult;
}

void CWindowWnd::Close(UINT nRet)
{
    // Posted, so the window closes on a later pass of the event loop; nRet travels as wParam.
    DuiLib::PostMessage(m_hWnd, WM_CLOSE, nRet, 0);
}

void CWindowWnd::CenterWindow()
{
    NativeWindow* window = WindowRegistry::Find(m_hWnd);
    if (window == nullptr) {
        return;
    }
    QRect area;
    NativeWindow* owner = WindowRegistry::Find(window->OwnerHandle());
    // A hidden or minimized owner is skipped in favour of the screen's available area; with no
    // screen the window stays where it is.
    if (owner != nullptr && owner->isVisible() && !owner->isMinimized()) {
        area = owner->geometry();
    } else if (QScreen* screen = window->screen(); screen != nullptr) {
        area = screen->availableGeometry();
    } else {
        return;
    }
    // move() places the frame, so the frame is what gets centred.
    QRect frame = window->frameGeometry();
    // For an area from 0 to 1919 across, the centre is at x 959, and the frame's centre is moved
    // there.
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

void CWindowWnd::SetIconResource(UINT nRes, const std::string& image)
{
    IconResources()[nRes] = image;
}

void CWindowWnd::SetIcon(UINT nRes)
{
    // The id is kept even without a window, so GetIconId still reports it.
    m_iconId = nRes;
    NativeWindow* window = WindowRegistry::Find(m_hWnd);
    if (window == nullptr) {
        return;
    }
    window->setWindowIcon(IconFor(nRes));
}

QIcon CWindowWnd::IconFor(UINT nRes)
{
    auto it = IconResources().find(nRes);
    QImage image = it != IconResources().end() ? ImageCache::Get(it->second) : QImage();
    // A missing entry and an image that fails to load both fall back to the application icon.
    return image.isNull() ? QApplication::windowIcon() : QIcon(QPixmap::fromImage(image));
}

void CWindowWnd::ResizeClient(int cx, int cy)
{
    NativeWindow* window = WindowRegistry::Find(m_hWnd);
    if (window == nullptr) {
        return;
    }
    // A negative size keeps that dimension: ResizeClient(-1, 300) changes only the height.
    window->resize(cx < 0 ? window->width() : cx, cy < 0 ? window->height() : cy);
}

LRESULT CWindowWnd::SendMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return DuiLib::SendMessage(m_hWnd, uMsg, wParam, lParam);
}

LRESULT CWindowWnd::PostMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return DuiLib::PostMessage(m_hWnd, uMsg, wParam, lParam);
}

LRESULT CWindowWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(m_hWnd, uMsg, wParam, lParam);
}

void CWindowWnd::OnFinalMessage(HWND) { }

} // namespace DuiLib
