#pragma once

#include "toolkit/MessagePayload.h"
#include "toolkit/WinDefs.h"

#include <memory>
#include <string>

// Window functions on handles, with the behaviour Windows gives them. They
// are meant for the UI thread, except PostMessage, which any thread may call.

namespace DuiLib {

// Delivers a message to the window at once and returns its result; 0 when the
// handle names no live window.
LRESULT SendMessage(HWND hWnd, UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0);

// Queues a message for the window; it is delivered on the UI thread by the
// running event loop. Safe from any thread. Returns FALSE when the handle
// names no live window (the message is then dropped, and so it is when the
// window is destroyed before delivery).
BOOL PostMessage(HWND hWnd, UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0);

// Queues a message that owns `payload`, for handing an object over to a
// window from any thread. The window's HandleMessage (after its paint
// manager's pre-message filters) receives `uMsg` and `wParam` on the UI thread
// with an LPARAM that names the payload: PayloadOf borrows it there, and the
// handler may move the object's contents out. The payload is freed once the
// message has been handled; also when the window is gone before delivery or
// the application ends with the message still queued. Returns FALSE when the
// handle names no live window or there is no application; the payload is
// then freed at once, on the calling thread.
BOOL PostMessage(HWND hWnd, UINT uMsg, WPARAM wParam, MessagePayload payload);

template<class T> BOOL PostMessage(HWND hWnd, UINT uMsg, WPARAM wParam, std::unique_ptr<T> payload)
{
    return PostMessage(hWnd, uMsg, wParam, MessagePayload(std::move(payload)));
}

// Borrows the payload of the posted message being handled, while it is being
// handled. Returns null for a message posted without a payload, for a payload
// whose type is not exactly T, and once the handling is over; the pointer
// must not be kept past the handler.
template<class T> T* PayloadOf(LPARAM lParam)
{
    MessagePayload* payload = MessagePayload::InDelivery(lParam);
    return payload != nullptr ? payload->Get<T>() : nullptr;
}

// Ends the message loop (and any modal loop running inside it) with `code`.
void PostQuitMessage(int code);

// The default handling of a message: WM_CLOSE destroys the window,
// WM_SYSCOMMAND closes, minimises or restores, WM_NCHITTEST answers
// HTCLIENT; everything else gives 0.
LRESULT DefWindowProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

// Destroys the window: its owned windows first, then WM_DESTROY reaches it,
// its native window goes away and OnFinalMessage runs.
BOOL DestroyWindow(HWND hWnd);

BOOL IsWindow(HWND hWnd);
BOOL IsWindowVisible(HWND hWnd);
BOOL IsIconic(HWND hWnd);
BOOL IsZoomed(HWND hWnd);
BOOL IsWindowEnabled(HWND hWnd);
// Returns the previous state: TRUE when the window was disabled.
BOOL EnableWindow(HWND hWnd, BOOL enable);
// Returns TRUE when the window was visible before.
BOOL ShowWindow(HWND hWnd, int cmdShow);
// Returns the owner given at creation, or null.
HWND GetParent(HWND hWnd);

// Window rectangle in screen coordinates, including nothing of the frame the
// desktop draws around it.
BOOL GetWindowRect(HWND hWnd, RECT* rect);
// The same with the frame the desktop draws: its top-left corner is where
// SetWindowPos and MoveWindow place a window.
BOOL GetWindowFrameRect(HWND hWnd, RECT* rect);
// Client rectangle: 0, 0, width, height.
BOOL GetClientRect(HWND hWnd, RECT* rect);
BOOL SetWindowPos(HWND hWnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL MoveWindow(HWND hWnd, int x, int y, int cx, int cy, BOOL repaint = TRUE);
BOOL SetWindowText(HWND hWnd, LPCTSTR text);
std::string GetWindowText(HWND hWnd);

// GWL_STYLE and GWL_EXSTYLE. Clearing the caption bits makes the window
// borderless; WS_EX_TOPMOST keeps it above other windows.
LONG GetWindowLong(HWND hWnd, int index);
LONG SetWindowLong(HWND hWnd, int index, LONG value);

BOOL SetForegroundWindow(HWND hWnd);
HWND GetForegroundWindow();
BOOL BringWindowToTop(HWND hWnd);
// Gives the window the keyboard focus; returns the window that had it.
HWND SetFocus(HWND hWnd);
HWND GetFocus();

BOOL InvalidateRect(HWND hWnd, const RECT* rect, BOOL erase);
// Paints what was invalidated, at once; a window with nothing invalidated
// paints nothing.
BOOL UpdateWindow(HWND hWnd);

// Window timers: WM_TIMER with `id` every `elapse` ms on the UI thread. A
// timer with the same id is replaced. Returns `id`, or 0 for a dead handle.
UINT_PTR SetTimer(HWND hWnd, UINT_PTR id, UINT elapse, void* unused = nullptr);
BOOL KillTimer(HWND hWnd, UINT_PTR id);

// High bit set while VK_SHIFT, VK_CONTROL or VK_MENU is held (as of the last
// input event).
SHORT GetKeyState(int vk);

// SM_CXSCREEN, SM_CYSCREEN: the primary screen's size.
int GetSystemMetrics(int index);

// Regions for window shapes. SetWindowRgn copies the region; the caller
// frees it with DeleteObject. A null region removes the shape.
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
int SetWindowRgn(HWND hWnd, HRGN region, BOOL redraw);
BOOL DeleteObject(HRGN region);

} // namespace DuiLib
