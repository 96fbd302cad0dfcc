#pragma once

#include "toolkit/WinDefs.h"
#include "ui/main/KdAdFrame.h"
#include "ui/main/PopupMessage.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>

// Shows the notices that reach the main window, one popup at a time. Each
// popup is placed by the model relative to the main window, kept on top and
// run modally; afterwards the window that was in front before gets the
// foreground and the focus back.
//
// The main window hands every notice to Present from its message handler.
// Notices that arrive while a popup runs (the popup's modal loop delivers
// them to the main window, which calls Present again) wait here and are shown
// one after the other by the first call, in the order they arrived.
class PopupPresenter {
public:
    // Where popups open: `mainWindow` is the window they are placed by.
    explicit PopupPresenter(DuiLib::HWND mainWindow);
    PopupPresenter(const PopupPresenter&) = delete;
    PopupPresenter& operator=(const PopupPresenter&) = delete;

    // Takes over `message` and shows it. Returns once it and every notice
    // that arrived meanwhile have been shown and closed, or at once when a
    // popup is already showing (the notice then waits its turn). A null
    // message is ignored.
    void Present(std::unique_ptr<PopupMessage> message);

    // The popup showing now, or null.
    KdAdFrame* Current() const { return m_current.get(); }
    // How many notices wait behind the one showing.
    std::size_t Waiting() const { return m_waiting.size(); }

    // The popup's rectangle for `model`, from the model profile: below the
    // main window's top-left corner on the keypad models ("PX20" 518 pixels down, 300 x 250; "PX10"
    // 350 down, 800 x 250). Any other model gets a 300 x 250 rectangle at the
    // main window's corner, and the popup is then centred on its screen's
    // work area (Centred).
    static DuiLib::RECT Placement(const std::string& model, const DuiLib::RECT& mainWindow);
    // True when the popup of `model` is centred on the screen's work area.
    static bool Centred(const std::string& model);

private:
    void Show(PopupMessage message);

    DuiLib::HWND m_mainWindow;
    std::deque<std::unique_ptr<PopupMessage>> m_waiting;
    std::unique_ptr<KdAdFrame> m_current;
    bool m_presenting = false;
};
