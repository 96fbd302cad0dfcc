/*
 * Drives a toolkit window from tests through its handle. Controls are looked up by name through
 * the window's paint manager. Clicks, hovers, keys, typing and wheel turns are sent as Qt events,
 * either to the widget under the point or to the focused widget. Each action ends by pumping the
 * event queue, so the window has reacted before the test reads its state back. Clicks land on the
 * centre of a control's laid-out position. Lookups return an empty string, false or -1 when the
 * window or control is gone.
 */
#include "support/UiDriver.h"

#include "toolkit/AnsiText.h"
#include "toolkit/CComboDropUI.h"
#include "toolkit/CComboUI.h"
#include "toolkit/CControlUI.h"
#include "toolkit/CListUI.h"
#include "toolkit/COptionUI.h"
#include "toolkit/CPaintManagerUI.h"
#include "toolkit/IListUI.h"
#include "toolkit/NativeWindow.h"
#include "toolkit/WindowRegistry.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QWheelEvent>
#include <thread>

using namespace DuiLib;

namespace {

// Maps virtual-key codes to Qt keys. F1 to F12 map by offset: VK_F3 gives Key_F1 + 2, which is
// Key_F3. Digits and letters map by value, since both sides use their ASCII codes. A fixed list
// covers the rest, and any other code becomes Key_unknown.
Qt::Key QtKeyOf(UINT vk)
{
    if (vk >= VK_F1 && vk <= VK_F12)
        return static_cast<Qt::Key>(Qt::Key_F1 + static_cast<int>(vk - VK_F1));
    if ((vk >= VK_0 && vk <= VK_9) || (vk >= VK_A && vk <= VK_Z))
        return static_cast<Qt::Key>(vk);
    switch (vk) {
    case VK_TAB:
        return Qt::Key_Tab;
    case VK_RETURN:
        return Qt::Key_Return;
    case VK_ESCAPE:
        return Qt::Key_Escape;
    case VK_SPACE:
        return Qt::Key_Space;
    case VK_BACK:
        return Qt::Key_Backspace;
    case VK_DELETE:
        return Qt::Key_Delete;
    case VK_HOME:
        return Qt::Key_Home;
    case VK_END:
        return Qt::Key_End;
    case VK_PRIOR:
        return Qt::Key_PageUp;
    case VK_NEXT:
        return Qt::Key_PageDown;
    case VK_LEFT:
        return Qt::Key_Left;
    case VK_UP:
        return Qt::Key_Up;
    case VK_RIGHT:
        return Qt::Key_Right;
    case VK_DOWN:
        return Qt::Key_Down;
    case VK_SHIFT:
        return Qt::Key_Shift;
    case VK_CONTROL:
        return Qt::Key_Control;
    case VK_MENU:
        return Qt::Key_Alt;
    default:
        return Qt::Key_unknown;
    }
}

POINT Centre(const RECT& rc)
{
    // Uses integer halves, so left 10 and right 21 give x 15.
    return POINT {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

} // namespace

UiDriver::UiDriver(HWND hWnd)
    : m_hWnd(hWnd)
{
}

QWidget* UiDriver::Window() const
{
    return WindowRegistry::Find(m_hWnd);
}

CPaintManagerUI* UiDriver::Manager() const
{
    NativeWindow* window = WindowRegistry::Find(m_hWnd);
    return window != nullptr ? window->PaintManager() : nullptr;
}

CControlUI* UiDriver::Find(const std::string& name) const
{
    CPaintManagerUI* manager = Manager();
    return manager != nullptr ? manager->FindControl(name.c_str()) : nullptr;
}

std::string UiDriver::Text(const std::string& name) const
{
    CControlUI* control = Find(name);
    return control != nullptr ? control->GetText() : std::string();
}

bool UiDriver::IsVisible(const std::string& name) const
{
    CControlUI* control = Find(name);
    return control != nullptr && control->IsVisible();
}

bool UiDriver::IsEnabled(const std::string& name) const
{
    CControlUI* control = Find(name);
    return control != nullptr && control->IsEnabled();
}

bool UiDriver::IsSelected(const std::string& name) const
{
    CControlUI* control = Find(name);
    if (control == nullptr)
        return false;
    // The Option interface is checked before ListItem; a control offering neither counts as
    // unselected.
    if (auto* option = static_cast<COptionUI*>(control->GetInterface("Option")))
        return option->IsSelected();
    if (auto* item = static_cast<IListItemUI*>(control->GetInterface("ListItem")))
        return item->IsSelected();
    return false;
}

int UiDriver::CurSel(const std::string& name) const
{
    CControlUI* control = Find(name);
    auto* owner
        = control != nullptr ? static_cast<IListOwnerUI*>(control->GetInterface("IListOwner")) : nullptr;
    // Returns -1 both when the control is missing and when it offers no list-owner interface.
    return owner != nullptr ? owner->GetCurSel() : -1;
}

std::string UiDriver::FocusedName() const
{
    CPaintManagerUI* manager = Manager();
    // Returns an empty name when the window is gone or nothing has focus.
    return manager != nullptr && manager->GetFocus() != nullptr ? manager->GetFocus()->GetName()
                                                                : std::string();
}

void UiDriver::ProcessEvents()
{
    // Three rounds let events that were posted while earlier ones were handled be delivered as
    // well.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

bool UiDriver::ProcessEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is checked before each round and once more after the deadline, so a condition
    // met in the last round still returns true. The 1 ms sleep keeps the loop from spinning.
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        ProcessEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

void UiDriver::SendMouse(int type, POINT pt, bool buttonHeld)
{
    QWidget* window = Window();
    if (window == nullptr)
        return;
    // The event goes to the widget under the point, as the window system's
    // would: a focused edit's native editor gets clicks on itself.
    QWidget* target = window->childAt(pt.x, pt.y);
    if (target == nullptr)
        target = window;
    // The position is mapped into the target's own coordinates, while the global position is
    // derived from the window.
    QPointF local = target->mapFrom(window, QPointF(pt.x, pt.y));
    QPointF global = window->mapToGlobal(QPointF(pt.x, pt.y));
    auto eventType = static_cast<QEvent::Type>(type);
    // Moves carry no button. Press, release and double-click report the left button, and
    // buttonHeld decides whether that button is down in the buttons state.
    Qt::MouseButton button = eventType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    Qt::MouseButtons buttons = buttonHeld ? Qt::MouseButtons(Qt::LeftButton) : Qt::MouseButtons(Qt::NoButton);
    QMouseEvent event(eventType, local, local, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void UiDriver::ClickAt(POINT pt)
{
    SendMouse(QEvent::MouseMove, pt, false);
    SendMouse(QEvent::MouseButtonPress, pt, true);
    SendMouse(QEvent::MouseButtonRelease, pt, false);
    ProcessEvents();
}

bool UiDriver::ClickControl(CControlUI* control, bool twice)
{
    CPaintManagerUI* manager = Manager();
    if (control == nullptr || manager == nullptr || !control->IsVisible())
        return false;
    // Layout is brought up to date so that GetPos gives the current place; an empty rectangle
    // leaves nothing to hit, so the click is refused.
    manager->UpdateLayout();
    if (IsRectEmpty(control->GetPos()))
        return false;
    POINT pt = Centre(control->GetPos());
    SendMouse(QEvent::MouseMove, pt, false);
    SendMouse(QEvent::MouseButtonPress, pt, true);
    SendMouse(QEvent::MouseButtonRelease, pt, false);
    // The double click follows a full click, in the order press, release, double-click, release.
    if (twice) {
        SendMouse(QEvent::MouseButtonDblClick, pt, true);
        SendMouse(QEvent::MouseButtonRelease, pt, false);
    }
    ProcessEvents();
    return true;
}

bool UiDriver::Click(const std::string& name)
{
    return ClickControl(Find(name), false);
}

bool UiDriver::DoubleClick(const std::string& name)
{
    return ClickControl(Find(name), true);
}

bool UiDriver::Hover(const std::string& name)
{
    CControlUI* control = Find(name);
    if (control == nullptr || !control->IsVisible() || Manager() == nullptr)
        return false;
    // Unlike ClickControl, this does not refuse an empty position; the move simply goes to its
    // centre.
    Manager()->UpdateLayout();
    SendMouse(QEvent::MouseMove, Centre(control->GetPos()), false);
    ProcessEvents();
    return true;
}

bool UiDriver::MouseDown(const std::string& name)
{
    if (!Hover(name))
        return false;
    // Hover succeeded only if the control was found, so this Find returns it again.
    SendMouse(QEvent::MouseButtonPress, Centre(Find(name)->GetPos()), true);
    ProcessEvents();
    return true;
}

bool UiDriver::MouseUp(const std::string& name)
{
    CControlUI* control = Find(name);
    if (control == nullptr)
        return false;
    // No layout update or visibility check is made, so a button pressed over a control can still
    // be released after it hides.
    SendMouse(QEvent::MouseButtonRelease, Centre(control->GetPos()), false);
    ProcessEvents();
    return true;
}

QWidget* UiDriver::KeyTarget() const
{
    QWidget* window = Window();
    if (window == nullptr)
        return nullptr;
    QWidget* focus = window->focusWidget();
    // When focus lies outside this window, or nothing has focus, keys go to the window itself.
    return focus != nullptr && (focus == window || window->isAncestorOf(focus)) ? focus : window;
}

void UiDriver::SendKey(UINT vk, bool press, bool alt, bool shift)
{
    QWidget* target = KeyTarget();
    if (target == nullptr)
        return;
    Qt::KeyboardModifiers modifiers;
    if (alt)
        modifiers |= Qt::AltModifier;
    if (shift)
        modifiers |= Qt::ShiftModifier;
    Qt::Key key = QtKeyOf(vk);
    // Shift+Tab is sent as Backtab, the key Qt reports for that combination.
    if (key == Qt::Key_Tab && shift)
        key = Qt::Key_Backtab;
    // QTest presses the modifier keys of a combination itself.
    if (key == Qt::Key_Alt || key == Qt::Key_Shift || key == Qt::Key_Control)
        modifiers = Qt::NoModifier;
    if (press)
        QTest::keyPress(target, key, modifiers);
    else
        QTest::keyRelease(target, key, modifiers);
    ProcessEvents();
}

void UiDriver::KeyDown(UINT vk, bool alt, bool shift)
{
    SendKey(vk, true, alt, shift);
}

void UiDriver::KeyUp(UINT vk, bool alt, bool shift)
{
    SendKey(vk, false, alt, shift);
}

void UiDriver::KeyPress(UINT vk, bool alt, bool shift)
{
    SendKey(vk, true, alt, shift);
    // A key press is a press followed by a release with the same modifiers, each followed by an
    // event pump.
    SendKey(vk, false, alt, shift);
}

bool UiDriver::Type(const std::string& text)
{
    QWidget* target = KeyTarget();
    // Only a focused line editor or plain text editor is accepted. The input-method commit string
    // inserts the whole text at once, so text outside Latin-1 goes in without key codes.
    if (target == nullptr
        || (qobject_cast<QLineEdit*>(target) == nullptr && qobject_cast<QPlainTextEdit*>(target) == nullptr))
        return false;
    QInputMethodEvent event;
    event.setCommitString(AnsiToQString(text));
    QApplication::sendEvent(target, &event);
    ProcessEvents();
    return true;
}

bool UiDriver::TypeKeys(const std::string& ascii)
{
    QWidget* target = KeyTarget();
    // Needs a focused child widget; keys aimed at the bare window are refused.
    if (target == nullptr || target == Window())
        return false;
    // Each byte becomes one Latin-1 character and is sent as its own key click.
    QTest::keyClicks(target, QString::fromLatin1(ascii.c_str()));
    ProcessEvents();
    return true;
}

bool UiDriver::Paste(const std::string& text)
{
    QWidget* target = KeyTarget();
    if (target == nullptr || target == Window())
        return false;
    // Goes through the real clipboard and Ctrl+V, so the editor's own paste handling runs. This
    // replaces whatever the clipboard held before.
    QGuiApplication::clipboard()->setText(AnsiToQString(text));
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    ProcessEvents();
    return true;
}

bool UiDriver::SelectComboItem(const std::string& name, int index)
{
    auto* combo = Find(name) != nullptr ? static_cast<CComboUI*>(Find(name)->GetInterface("Combo")) : nullptr;
    if (combo == nullptr || index < 0 || index >= combo->GetCount())
        return false;
    // The drop list is opened with a click only if it is closed; the call fails if that click
    // cannot land.
    if (!combo->IsDropListShown() && !Click(name))
        return false;
    // Manager is non-null here because Find found the combo through it.
    auto* drop = dynamic_cast<CComboDropUI*>(Manager()->GetOverlay());
    if (drop == nullptr)
        return false;
    // Scroll the wanted row into the list with the mouse wheel.
    for (int turns = 0; IsRectEmpty(drop->RowRect(index)) && turns < combo->GetCount(); ++turns) {
        RECT area = drop->GetPos();
        QWidget* window = Window();
        QPointF local((area.left + area.right) / 2.0, (area.top + area.bottom) / 2.0);
        bool down = index > combo->GetCurSel();
        // Sends no pixel delta and an angle delta of one notch on the vertical axis only.
        QWheelEvent wheel(local, window->mapToGlobal(local), QPoint(), QPoint(0, down ? -120 : 120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window, &wheel);
        ProcessEvents();
    }
    RECT row = drop->RowRect(index);
    if (IsRectEmpty(row))
        return false;
    POINT pt = Centre(row);
    SendMouse(QEvent::MouseMove, pt, false);
    SendMouse(QEvent::MouseButtonPress, pt, true);
    SendMouse(QEvent::MouseButtonRelease, pt, false);
    ProcessEvents();
    // Success means the selection really moved to the row, not merely that the click was sent.
    return combo->GetCurSel() == index;
}

bool UiDriver::ClickListRow(const std::string& name, int index)
{
    auto* list = Find(name) != nullptr ? static_cast<CListUI*>(Find(name)->GetInterface("List")) : nullptr;
    if (list == nullptr)
        return false;
    // The row is scrolled into view first, so that its position is not empty when it is clicked.
    list->EnsureVisible(index);
    return ClickControl(list->GetItemAt(index), false);
}

QImage UiDriver::Grab() const
{
    QWidget* window = Window();
    // Returns a null image when the window is gone.
    return window != nullptr ? window->grab().toImage() : QImage();
}
