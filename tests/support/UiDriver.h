#pragma once

#include "toolkit/WinDefs.h"

#include <QImage>
#include <chrono>
#include <functional>
#include <string>

class QWidget;

namespace DuiLib {
class CControlUI;
class CPaintManagerUI;
} // namespace DuiLib

// Drives a toolkit window the way an operator does, for window tests: real
// mouse and key events on the window's Qt widget, controls found by their
// skin names. Texts are ANSI (GBK) like everywhere at the toolkit's API.
// Every action processes the pending events before it returns, so that its
// effects (notifications, repaints, posted messages) have happened.
class UiDriver {
public:
    // Drives the window with this handle.
    explicit UiDriver(DuiLib::HWND hWnd);

    // The window's paint manager, or null when the window is gone.
    DuiLib::CPaintManagerUI* Manager() const;
    // The named control, or null.
    DuiLib::CControlUI* Find(const std::string& name) const;
    bool Exists(const std::string& name) const { return Find(name) != nullptr; }

    // What the operator sees of a control. A missing control reads as
    // empty, invisible, disabled and not selected.
    std::string Text(const std::string& name) const;
    bool IsVisible(const std::string& name) const;
    bool IsEnabled(const std::string& name) const;
    // Options and check boxes: checked; list rows: selected.
    bool IsSelected(const std::string& name) const;
    // Lists and combos: the selected row, -1 when none or not a list.
    int CurSel(const std::string& name) const;
    // The name of the control with the keyboard focus, empty when none.
    std::string FocusedName() const;

    // Left click in the middle of a shown control. Returns false when the
    // control is missing or not shown (nothing is clicked then).
    bool Click(const std::string& name);
    bool DoubleClick(const std::string& name);
    // Moves the mouse over the control.
    bool Hover(const std::string& name);
    // Presses (or releases) the left button over the control.
    bool MouseDown(const std::string& name);
    bool MouseUp(const std::string& name);
    // Left click at a point of the window's client area.
    void ClickAt(DuiLib::POINT pt);

    // Keys by virtual key code, sent where the keyboard sends them: to the
    // focused Qt widget of the window (the window, or the editor of the
    // focused edit). Alt or F10 come as system keys.
    void KeyDown(DuiLib::UINT vk, bool alt = false, bool shift = false);
    void KeyUp(DuiLib::UINT vk, bool alt = false, bool shift = false);
    void KeyPress(DuiLib::UINT vk, bool alt = false, bool shift = false);

    // Types text into the focused edit as an input method commits it (any
    // language; the text is ANSI). Returns false when no editor has the focus.
    bool Type(const std::string& text);
    // Types ASCII text key by key.
    bool TypeKeys(const std::string& ascii);
    // Puts the text on the clipboard and presses Ctrl+V in the focused edit.
    bool Paste(const std::string& text);

    // Opens the named combo's drop list and clicks row `index`.
    bool SelectComboItem(const std::string& name, int index);
    // Clicks row `index` of the named list.
    bool ClickListRow(const std::string& name, int index);

    // Runs the pending events.
    static void ProcessEvents();
    // Runs events until `done` holds or `limit` has passed, for what another
    // thread hands the window as posted messages. Returns `done()`.
    static bool ProcessEventsUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);
    // A picture of the window as it is drawn now.
    QImage Grab() const;

private:
    QWidget* Window() const;
    QWidget* KeyTarget() const;
    bool ClickControl(DuiLib::CControlUI* control, bool twice);
    void SendMouse(int type, DuiLib::POINT pt, bool buttonHeld);
    void SendKey(DuiLib::UINT vk, bool press, bool alt, bool shift);

    DuiLib::HWND m_hWnd;
};
