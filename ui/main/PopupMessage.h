#pragma once

#include "toolkit/WinDefs.h"

#include <memory>
#include <string>

// A notice for the operator on its way from the listener thread to the
// message popup: the announcement's texts in both languages, its web link and
// its picture, all UTF-8 as the adapter sent them.
//
// It crosses threads as the first parameter of the main window's message
// kWindowMessage: the listener releases it into the message (Release) and the
// main window takes it over on the UI thread (TakeOver), so that exactly one
// side owns it at any time.
struct PopupMessage {
    // The main window's message that carries a PopupMessage (user message
    // base 1024 + 103). Posted, never sent; the second parameter is 0.
    static constexpr DuiLib::UINT kWindowMessage = DuiLib::WM_USER + 103;

    std::string chinese;
    std::string english;
    std::string link;
    std::string picture;

    // Returns the text to show in a language (English when `english` is
    // true, otherwise Chinese), in the UI's code page 936. An empty text
    // stays empty: the popup shows it as it is.
    std::string TextFor(bool english) const;

    // Gives up ownership of `message` and returns its address as a message
    // parameter. The receiver must TakeOver the parameter exactly once.
    static DuiLib::WPARAM Release(std::unique_ptr<PopupMessage> message);

    // Takes over the message whose address `wParam` carries (from Release).
    // Returns null for a zero parameter.
    static std::unique_ptr<PopupMessage> TakeOver(DuiLib::WPARAM wParam);

    bool operator==(const PopupMessage&) const = default;
};
