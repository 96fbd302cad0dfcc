/*
 * Bridges Qt widget events to window messages for one toolkit window. Each input, paint, resize,
 * move, activation, close and timer event becomes the matching WM_ message and goes, through
 * SendMessage or DeliverInput, to the handle registered in the constructor. Input messages pass
 * CPaintManagerUI::TranslateMessage first and reach the window only when no filter takes them. The
 * modifier state of the latest input event is kept in one process-wide variable for GetKeyState.
 * Invalidated areas collect in a region until a paint covers them, so UpdateWindow can repaint
 * just those.
 */
#include "toolkit/NativeWindow.h"

#include "toolkit/AnsiText.h"
#include "toolkit/CPaintManagerUI.h"
#include "toolkit/CWindowWnd.h"
#include "toolkit/WinApi.h"
#include "toolkit/WindowRegistry.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWindow>

namespace DuiLib {

namespace {

// Shared by every NativeWindow. Each key and mouse handler writes it before delivering its
// message, so GetKeyState called during that message sees the state of the event being delivered.
Qt::KeyboardModifiers g_modifiers;

LPARAM ClientPoint(const QPointF& pos)
{
    // Packs the widget-relative position into the low (x) and high (y) words of an LPARAM,
    // dropping fractions: (12.7, 40.2) becomes x 12, y 40.
    return MAKELPARAM(static_cast<int>(pos.x()), static_cast<int>(pos.y()));
}

UINT KeyCodeOf(int key, Qt::KeyboardModifiers modifiers)
{
    // Qt reports keypad keys with the same key value as the main keys plus KeypadModifier, so the
    // modifier picks between the two ranges of virtual codes.
    bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    // F keys, digits and letters run consecutively in both enumerations, so an offset maps them:
    // Key_F3 gives VK_F1 + 2.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return (keypad ? VK_NUMPAD0 : VK_0) + static_cast<UINT>(key - Qt::Key_0);
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return VK_A + static_cast<UINT>(key - Qt::Key_A);
    }
    switch (key) {
    case Qt::Key_Tab:
    // Shift+Tab arrives as Backtab. Both become VK_TAB, and the Shift state travels separately in
    // the modifiers.
    case Qt::Key_Backtab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Delete:
        return VK_DELETE;
    case Qt::Key_Insert:
        return VK_INSERT;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Shift:
        return VK_SHIFT;
    case Qt::Key_Control:
        return VK_CONTROL;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return VK_MENU;
    case Qt::Key_Pause:
        return VK_PAUSE;
    case Qt::Key_CapsLock:
        return VK_CAPITAL;
    case Qt::Key_Asterisk:
        // Only the keypad asterisk has a code here. The main-row asterisk returns 0, and
        // KeyMessage then drops it.
        return keypad ? VK_MULTIPLY : 0;
    case Qt::Key_Plus:
        return keypad ? VK_ADD : VK_OEM_PLUS;
    case Qt::Key_Minus:
        return keypad ? VK_SUBTRACT : VK_OEM_MINUS;
    case Qt::Key_Period:
        return keypad ? VK_DECIMAL : VK_OEM_PERIOD;
    case Qt::Key_Slash:
        return keypad ? VK_DIVIDE : VK_OEM_2;
    case Qt::Key_Comma:
        return VK_OEM_COMMA;
    case Qt::Key_Semicolon:
        return VK_OEM_1;
    case Qt::Key_QuoteLeft:
        return VK_OEM_3;
    case Qt::Key_BracketLeft:
        return VK_OEM_4;
    case Qt::Key_Backslash:
        return VK_OEM_5;
    case Qt::Key_BracketRight:
        return VK_OEM_6;
    case Qt::Key_Apostrophe:
        return VK_OEM_7;
    // A 0 result makes KeyMessage return false, so the key produces no message.
    default:
        return 0;
    }
}

} // namespace

NativeWindow::NativeWindow(CWindowWnd* window, QWidget* parentWidget, HWND owner, DWORD style, DWORD exStyle)
    : QWidget(parentWidget, Qt::Window)
    , m_owner(owner)
    , m_window(window)
    , m_style(style)
    , m_exStyle(exStyle)
{
    // The registry hands out the handle by which SendMessage and the other calls find this widget.
    // The destructor removes it again.
    m_handle = WindowRegistry::Add(this);
    // Both paths of paintEvent fill the whole area they are given, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // Without mouse tracking, Qt reports moves only while a button is held. WM_MOUSEMOVE is
    // expected for every move.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Turns the initial style bits into Qt window flags before the window is first shown.
    ApplyFlags();
    // GetWindowLong later reports WS_DISABLED from isEnabled, not from the stored style.
    if ((style & WS_DISABLED) != 0) {
        setEnabled(false);
    }
}

NativeWindow::~NativeWindow()
{
    // DestroyWindow may already have done both. KillAllTimers then finds an empty map.
    KillAllTimers();
    WindowRegistry::Remove(m_handle);
}

void NativeWindow::ApplyFlags()
{
    // setWindowFlags hides a visible widget, so visibility is read first and restored at the end.
    bool wasVisible = isVisible();
    // WS_EX_TOOLWINDOW selects a tool window; otherwise the window is a normal top-level window.
    Qt::WindowFlags flags = (m_exStyle & WS_EX_TOOLWINDOW) != 0 ? Qt::Tool : Qt::Window;
    // WS_CAPTION is two bits (border and dialog frame), so both must be set. With only one of them
    // the window is frameless.
    if ((m_style & WS_CAPTION) == WS_CAPTION) {
        // CustomizeWindowHint makes Qt show only the buttons requested below instead of its
        // default set.
        flags |= Qt::WindowTitleHint | Qt::CustomizeWindowHint;
        if ((m_style & WS_SYSMENU) != 0) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        }
        if ((m_style & WS_MINIMIZEBOX) != 0) {
            flags |= Qt::WindowMinimizeButtonHint;
        }
        if ((m_style & WS_MAXIMIZEBOX) != 0) {
            flags |= Qt::WindowMaximizeButtonHint;
        }
    } else {
        flags |= Qt::FramelessWindowHint;
    }
    if ((m_exStyle & WS_EX_TOPMOST) != 0) {
        flags |= Qt::WindowStaysOnTopHint;
    }
    // Unchanged flags return early, which avoids the hide and re-show that setWindowFlags causes.
    if (flags == windowFlags()) {
        return;
    }
    setWindowFlags(flags);
    if (wasVisible) {
        show();
    }
}

void NativeWindow::SetStyle(DWORD style)
{
    m_style = style;
    // The style is stored first so that ApplyFlags builds the flags from the new bits.
    ApplyFlags();
}

void NativeWindow::SetExStyle(DWORD exStyle)
{
    m_exStyle = exStyle;
    ApplyFlags();
}

void NativeWindow::SetWindowTimer(UINT_PTR id, UINT elapse)
{
    // Kills any old Qt timer under this id first, so one id never owns two timers.
    KillWindowTimer(id);
    // startTimer returns 0 when it fails. The id is then left unregistered, and no WM_TIMER comes
    // for it.
    int qtId = startTimer(static_cast<int>(elapse));
    if (qtId != 0) {
        m_timers[id] = qtId;
    }
}

bool NativeWindow::KillWindowTimer(UINT_PTR id)
{
    auto it = m_timers.find(id);
    if (it == m_timers.end()) {
        // Returns false for an id that was never set or was already killed.
        return false;
    }
    killTimer(it->second);
    m_timers.erase(it);
    return true;
}

void NativeWindow::KillAllTimers()
{
    for (const auto& [id, qtId] : m_timers) {
        killTimer(qtId);
    }
    m_timers.clear();
}

void NativeWindow::timerEvent(QTimerEvent* event)
{
    // Maps the Qt timer id back to the toolkit id by a linear search. WM_TIMER goes straight to
    // the window through SendMessage, not through the pre-message filters. Timers not in the map
    // fall through to QWidget.
    for (const auto& [id, qtId] : m_timers) {
        if (qtId == event->timerId()) {
            SendMessage(m_handle, WM_TIMER, id, 0);
            return;
        }
    }
    QWidget::timerEvent(event);
}

void NativeWindow::DeliverInput(UINT msg, WPARAM wParam, LPARAM lParam)
{
    HWND handle = m_handle;
    // A filter that returns true consumes the message, and the window's HandleMessage is not
    // called for it.
    if (CPaintManagerUI::TranslateMessage(handle, msg, wParam, lParam)) {
        return;
    }
    SendMessage(handle, msg, wParam, lParam);
}

Qt::KeyboardModifiers NativeWindow::LastModifiers()
{
    return g_modifiers;
}

bool NativeWindow::KeyMessage(const QKeyEvent* event, bool press, UINT& msg, WPARAM& wParam, LPARAM& lParam)
{
    // The modifiers are recorded even for keys that are then dropped as unmapped.
    g_modifiers = event->modifiers();
    UINT vk = KeyCodeOf(event->key(), event->modifiers());
    if (vk == 0) {
        return false;
    }
    bool alt = event->modifiers().testFlag(Qt::AltModifier);
    // Alt held, the Alt key itself, or F10 make the system variants of the key messages.
    bool system = alt || vk == VK_MENU || vk == VK_F10;
    if (press) {
        msg = system ? WM_SYSKEYDOWN : WM_KEYDOWN;
    } else {
        msg = system ? WM_SYSKEYUP : WM_KEYUP;
    }
    wParam = vk;
    // lParam follows the Windows layout: a repeat count in the low word, bit 29 for Alt, bit 30
    // for the previous key state and bit 31 for the transition. Scan code bits stay 0. A plain
    // release of A gives 1 | 1<<30 | 1<<31 = 0xC0000001.
    DWORD bits = 1; // repeat count
    if (alt) {
        bits |= 1u << 29;
    }
    // Bit 30 means the key was already down. It is set for auto-repeated presses and for every
    // release.
    if (event->isAutoRepeat() || !press) {
        bits |= 1u << 30;
    }
    if (!press) {
        bits |= 1u << 31;
    }
    lParam = static_cast<LPARAM>(bits);
    return true;
}

void NativeWindow::DeliverKey(QKeyEvent* event, bool press)
{
    UINT msg = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    if (!KeyMessage(event, press, msg, wParam, lParam)) {
        // An ignored key event propagates to the parent widget in Qt. The toolkit window gets no
        // message for it.
        event->ignore();
        return;
    }
    DeliverInput(msg, wParam, lParam);
}

void NativeWindow::keyPressEvent(QKeyEvent* event)
{
    DeliverKey(event, true);
}

void NativeWindow::keyReleaseEvent(QKeyEvent* event)
{
    // A held key repeats as press and release pairs under X11; only the
    // presses repeat on Windows, and a key is released once, at the end.
    if (event->isAutoRepeat()) {
        return;
    }
    DeliverKey(event, false);
}

// Tab is a key like any other here: the paint manager moves the focus.
bool NativeWindow::focusNextPrevChild(bool)
{
    return false;
}

WPARAM NativeWindow::MouseKeys(const QMouseEvent* event)
{
    // Only the left and right buttons, Shift and Ctrl are reported. On a release, buttons() no
    // longer holds the released button, matching MK_ flags in a button-up message.
    WPARAM keys = 0;
    if (event->buttons().testFlag(Qt::LeftButton)) {
        keys |= MK_LBUTTON;
    }
    if (event->buttons().testFlag(Qt::RightButton)) {
        keys |= MK_RBUTTON;
    }
    if (event->modifiers().testFlag(Qt::ShiftModifier)) {
        keys |= MK_SHIFT;
    }
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        keys |= MK_CONTROL;
    }
    return keys;
}

void NativeWindow::mousePressEvent(QMouseEvent* event)
{
    g_modifiers = event->modifiers();
    if (event->button() == Qt::LeftButton) {
        QPoint global = event->globalPosition().toPoint();
        // Asks the window where the press landed, in screen coordinates as WM_NCHITTEST takes
        // them. DefWindowProc answers HTCLIENT, so only a window that reports HTCAPTION itself
        // gets dragged.
        LRESULT hit = SendMessage(m_handle, WM_NCHITTEST, 0, MAKELPARAM(global.x(), global.y()));
        if (hit == HTCAPTION) {
            if (windowHandle() != nullptr) {
                // The window system moves the window. The press is not delivered, so a caption
                // drag sends no WM_LBUTTONDOWN.
                windowHandle()->startSystemMove();
            }
            return;
        }
        DeliverInput(WM_LBUTTONDOWN, MouseKeys(event), ClientPoint(event->position()));
    } else if (event->button() == Qt::RightButton) {
        // Right presses skip the hit test. Other buttons send nothing.
        DeliverInput(WM_RBUTTONDOWN, MouseKeys(event), ClientPoint(event->position()));
    }
}

void NativeWindow::mouseReleaseEvent(QMouseEvent* event)
{
    g_modifiers = event->modifiers();
    if (event->button() == Qt::LeftButton) {
        DeliverInput(WM_LBUTTONUP, MouseKeys(event), ClientPoint(event->position()));
    } else if (event->button() == Qt::RightButton) {
        DeliverInput(WM_RBUTTONUP, MouseKeys(event), ClientPoint(event->position()));
    }
}

void NativeWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    g_modifiers = event->modifiers();
    if (event->button() == Qt::LeftButton) {
        // Only the left button has a double-click message; other double clicks are dropped. Qt's
        // double-click takes the place of the second press, as WM_LBUTTONDBLCLK does.
        DeliverInput(WM_LBUTTONDBLCLK, MouseKeys(event), ClientPoint(event->position()));
    }
}

void NativeWindow::mouseMoveEvent(QMouseEvent* event)
{
    g_modifiers = event->modifiers();
    DeliverInput(WM_MOUSEMOVE, MouseKeys(event), ClientPoint(event->position()));
}

void NativeWindow::wheelEvent(QWheelEvent* event)
{
    g_modifiers = event->modifiers();
    int delta = event->angleDelta().y();
    QPoint global = event->globalPosition().toPoint();
    // The signed delta goes into the high word of WPARAM through a 16-bit cast. One notch is 120
    // in both systems, so one notch up gives 0x00780000. The key flags in the low word stay 0, and
    // the point is in screen coordinates.
    WPARAM wParam = (static_cast<WPARAM>(static_cast<WORD>(static_cast<short>(delta))) << 16);
    DeliverInput(WM_MOUSEWHEEL, wParam, MAKELPARAM(global.x(), global.y()));
}

void NativeWindow::leaveEvent(QEvent*)
{
    DeliverInput(WM_MOUSELEAVE, 0, 0);
}

void NativeWindow::Invalidate()
{
    // Replacing the region with the whole rect makes any earlier partial areas redundant.
    m_invalid = QRegion(rect());
    update();
}

void NativeWindow::Invalidate(const QRect& area)
{
    // Areas accumulate until paint events cover them.
    m_invalid += area;
    update(area);
}

void NativeWindow::PaintInvalidated()
{
    if (!m_invalid.isEmpty()) {
        // repaint paints before it returns, unlike update, so UpdateWindow returns with the
        // pending area drawn.
        repaint(m_invalid);
    }
}

void NativeWindow::paintEvent(QPaintEvent* event)
{
    // Removes what Qt paints now, whether the paint came from Invalidate or from the window
    // system, so the region holds only what is still pending.
    m_invalid -= event->region();
    QPainter painter(this);
    QRect area = event->rect();
    // Before a paint manager is attached, the area gets the palette's window colour, since opaque
    // painting leaves it undrawn otherwise.
    if (m_paintManager == nullptr) {
        painter.fillRect(area, palette().window());
        return;
    }
    // QRect's right and bottom are inclusive and RECT's exclusive, hence the +1: a 10-pixel-wide
    // area starting at x 0 gives right 10.
    m_paintManager->Paint(painter, RECT {area.left(), area.top(), area.right() + 1, area.bottom() + 1});
}

void NativeWindow::resizeEvent(QResizeEvent*)
{
    if (m_paintManager != nullptr) {
        // Tells the paint manager that layout must be redone before the next paint.
        m_paintManager->NeedUpdate();
    }
    // A minimized window reports SIZE_MINIMIZED from changeEvent instead.
    if (isMinimized()) {
        return;
    }
    SendMessage(
        m_handle, WM_SIZE, isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED, MAKELPARAM(width(), height()));
}

void NativeWindow::moveEvent(QMoveEvent*)
{
    // Sends the position that x() and y() report, packed as in ClientPoint.
    SendMessage(m_handle, WM_MOVE, 0, MAKELPARAM(x(), y()));
}

void NativeWindow::closeEvent(QCloseEvent* event)
{
    // The window decides: the default handling of SC_CLOSE sends WM_CLOSE,
    // whose default handling destroys the window.
    event->ignore();
    // While DestroyWindow is running, no SC_CLOSE is sent, so a close request cannot start a
    // second teardown.
    if (!m_destroying) {
        SendMessage(m_handle, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
}

void NativeWindow::changeEvent(QEvent* event)
{
    HWND handle = m_handle;
    if (event->type() == QEvent::ActivationChange) {
        bool active = isActiveWindow();
        // WM_NCACTIVATE is sent before WM_ACTIVATE.
        SendMessage(handle, WM_NCACTIVATE, active ? TRUE : FALSE, 0);
        SendMessage(handle, WM_ACTIVATE, active ? WA_ACTIVE : WA_INACTIVE, 0);
    } else if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        // Minimizing sends SIZE_MINIMIZED with a zero size, since resizeEvent stays silent for
        // minimized windows.
        SendMessage(handle, WM_SIZE, SIZE_MINIMIZED, 0);
    }
    QWidget::changeEvent(event);
}

bool NativeWindow::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        std::string tip;
        RECT area {};
        // The paint manager supplies the tip text and the rect of the control it belongs to.
        // Passing that rect to showText hides the tip once the mouse leaves it.
        if (m_paintManager != nullptr
            && m_paintManager->ToolTipAt(POINT {help->pos().x(), help->pos().y()}, tip, area)) {
            QRect rect(area.left, area.top, RectWidth(area), RectHeight(area));
            QToolTip::showText(help->globalPos(), AnsiToQString(tip), this, rect);
        } else {
            QToolTip::hideText();
            // Ignoring the event marks the tip as not shown. Returning true still keeps QWidget
            // from handling it.
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

} // namespace DuiLib
