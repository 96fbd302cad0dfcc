#pragma once

#include "toolkit/WinDefs.h"

#include <QRegion>
#include <QWidget>
#include <map>

class QEventLoop;
class QKeyEvent;

namespace DuiLib {

class CWindowWnd;
class CPaintManagerUI;

// The Qt window behind one CWindowWnd. It turns Qt's input, paint, resize,
// activation and close events into the window messages the toolkit's windows
// expect, and keeps the per-window state that Windows keeps for a handle:
// style bits, owner, window timers and the modal loop.
class NativeWindow final : public QWidget {
public:
    NativeWindow(CWindowWnd* window, QWidget* parentWidget, HWND owner, DWORD style, DWORD exStyle);
    ~NativeWindow() override;

    HWND Handle() const { return m_handle; }
    HWND OwnerHandle() const { return m_owner; }
    CWindowWnd* Window() const { return m_window; }
    // Cuts the link to the CWindowWnd: no message reaches it any more.
    void DetachWindow() { m_window = nullptr; }

    CPaintManagerUI* PaintManager() const { return m_paintManager; }
    void SetPaintManager(CPaintManagerUI* manager) { m_paintManager = manager; }

    DWORD Style() const { return m_style; }
    DWORD ExStyle() const { return m_exStyle; }
    // Applies style bits: the caption bits decide whether the window has a
    // title bar, WS_EX_TOPMOST keeps it above others.
    void SetStyle(DWORD style);
    void SetExStyle(DWORD exStyle);

    // Window timers: WM_TIMER with the id as WPARAM every `elapse` ms.
    // Setting an existing id restarts it.
    void SetWindowTimer(UINT_PTR id, UINT elapse);
    bool KillWindowTimer(UINT_PTR id);
    void KillAllTimers();

    // The modal loop that runs while this window is shown modally.
    QEventLoop* ModalLoop() const { return m_modalLoop; }
    void SetModalLoop(QEventLoop* loop) { m_modalLoop = loop; }
    UINT ModalResult() const { return m_modalResult; }
    void SetModalResult(UINT result) { m_modalResult = result; }

    // Marks an area (without one, the whole window) for the next paint. The
    // area is remembered until it is painted, so that PaintInvalidated can
    // paint exactly what changed.
    void Invalidate();
    void Invalidate(const QRect& area);
    // Paints, now, what was invalidated and is not painted yet; paints
    // nothing when nothing was.
    void PaintInvalidated();

    // Marks the window as being destroyed: close requests are ignored.
    void SetDestroying() { m_destroying = true; }

    // Delivers an input message as the message loop would: the pre-message
    // filters of the window's paint manager first, then the window itself.
    void DeliverInput(UINT msg, WPARAM wParam, LPARAM lParam);

    // Turns a Qt key event into a key message. Returns false for keys that
    // have no virtual key code.
    static bool KeyMessage(const QKeyEvent* event, bool press, UINT& msg, WPARAM& wParam, LPARAM& lParam);

    // The state of Shift, Ctrl and Alt as of the last input event, for
    // GetKeyState.
    static Qt::KeyboardModifiers LastModifiers();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void ApplyFlags();
    void DeliverKey(QKeyEvent* event, bool press);
    static WPARAM MouseKeys(const QMouseEvent* event);

    HWND m_handle = nullptr;
    HWND m_owner = nullptr;
    CWindowWnd* m_window = nullptr;
    CPaintManagerUI* m_paintManager = nullptr;
    DWORD m_style = 0;
    DWORD m_exStyle = 0;
    std::map<UINT_PTR, int> m_timers; // our id -> Qt timer id
    QEventLoop* m_modalLoop = nullptr;
    UINT m_modalResult = 0;
    bool m_destroying = false;
    QRegion m_invalid;
};

} // namespace DuiLib
