#pragma once

#include "toolkit/WinDefs.h"

#include <string>

class QEventLoop;
class QIcon;

namespace DuiLib {

// One native window and its message handling. Messages keep their Windows
// numbers and reach HandleMessage on the UI thread; what a derived window
// leaves to the base gets the default handling (DefWindowProc).
class CWindowWnd {
public:
    CWindowWnd();
    virtual ~CWindowWnd();
    CWindowWnd(const CWindowWnd&) = delete;
    CWindowWnd& operator=(const CWindowWnd&) = delete;

    HWND GetHWND() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // Creates the native window, owned by `hwndParent` when that is a live
    // window, with the title `pstrName`. The window receives WM_CREATE before
    // this returns; an answer of -1 destroys it again. With WS_VISIBLE in
    // `dwStyle` it is shown afterwards. Without caption bits (WS_CAPTION) the
    // window is borderless. CW_USEDEFAULT leaves position or size to the
    // desktop. Returns the handle, or null when creation failed or the object
    // already has a window.
    HWND Create(HWND hwndParent, LPCTSTR pstrName, DWORD dwStyle, DWORD dwExStyle, int x = CW_USEDEFAULT,
        int y = CW_USEDEFAULT, int cx = CW_USEDEFAULT, int cy = CW_USEDEFAULT, HMENU hMenu = nullptr);
    HWND Create(HWND hwndParent, LPCTSTR pstrName, DWORD dwStyle, DWORD dwExStyle, const RECT& rc,
        HMENU hMenu = nullptr);

    void ShowWindow(bool bShow = true, bool bTakeFocus = true);

    // Shows the window and runs a nested event loop until the window is
    // destroyed (or the application quits). The owner is disabled meanwhile
    // and enabled again afterwards. Returns the code of the last WM_CLOSE the
    // window received (the code given to Close), 0 when there was none, and
    // (UINT)-1 when the object has no window.
    UINT ShowModal();

    // Asks the window to close with the result `nRet` (posts WM_CLOSE).
    void Close(UINT nRet = IDOK);

    // Centres the window over its owner, or on the screen when it has no
    // visible owner.
    void CenterWindow();

    // Sets the window icon registered under `nRes` (see SetIconResource); the
    // application's icon when none is registered.
    void SetIcon(UINT nRes);
    // Returns the id last given to SetIcon, 0 when none.
    UINT GetIconId() const { return m_iconId; }
    // Registers the image (resource name or absolute path) shown for icon
    // resource `nRes`.
    static void SetIconResource(UINT nRes, const std::string& image);
    // The icon registered under `nRes`, or the application's icon.
    static QIcon IconFor(UINT nRes);

    void ResizeClient(int cx = -1, int cy = -1);

    LRESULT SendMessage(UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0);
    // Thread-safe; see DuiLib::PostMessage.
    LRESULT PostMessage(UINT uMsg, WPARAM wParam = 0, LPARAM lParam = 0);

    // Every message of the window arrives here. The base gives the default
    // handling.
    virtual LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);

protected:
    virtual LPCTSTR GetWindowClassName() const = 0;
    // Runs after the native window is gone (GetHWND() is null by then). An
    // object may delete itself here.
    virtual void OnFinalMessage(HWND hWnd);

    HWND m_hWnd = nullptr;

private:
    friend LRESULT SendMessage(HWND, UINT, WPARAM, LPARAM);
    friend BOOL DestroyWindow(HWND);

    QEventLoop* m_modalLoop = nullptr;
    UINT m_modalResult = 0;
    UINT m_iconId = 0;
};

} // namespace DuiLib
