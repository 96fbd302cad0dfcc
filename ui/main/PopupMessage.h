#pragma once

#include "toolkit/WinDefs.h"

#include <memory>
#include <string>

// A notice for the operator on its way from the listener thread to the
// message popup: the announcement's texts in both languages, its web link and
// its picture, all UTF-8 as the adapter sent them.
//
// It crosses threads as the owned payload of the main window's message
// kWindowMessage (see DuiLib::PostMessage and DuiLib::PayloadOf): the queued
// message owns it until the window handles it, and frees it when the window
// is gone.
struct PopupMessage {
    // The main window's message that carries a PopupMessage (user message
    // base 1024 + 103). Posted, never sent; the first parameter is 0.
    static constexpr DuiLib::UINT kWindowMessage = DuiLib::WM_USER + 103;

    std::string chinese;
    std::string english;
    std::string link;
    std::string picture;

    // Returns the text to show in a language (English when `english` is
    // true, otherwise Chinese), in the UI's code page 936. An empty text
    // stays empty: the popup shows it as it is.
    std::string TextFor(bool english) const;

    bool operator==(const PopupMessage&) const = default;
};
