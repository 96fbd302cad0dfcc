#pragma once

#include <string>

// Texts of the binding windows that the shared text table does not hold.
enum class BindText {
    Ok, // the confirm button of the administrator check
    VerifyPrompt, // the administrator check's prompt
    LoginAdmin, // bind management: set an administrator
    LogoutAdmin, // bind management: remove the administrator
    Unbind, // the release button of a desktop row
    SetAdminTitle, // title of the set-administrator dialog (desktop)
    ReleaseTitle, // title of the release dialog (desktop)
    CodeExpired, // the QR frame once its code has expired
};

// Returns the text in code page 936, English when `english` is true. The
// reference stays valid until the process ends.
const std::string& BindTextOf(BindText text, bool english);

// Returns the QR frame's countdown line for `secondsLeft` (0..1800), minutes
// and seconds written with two digits, in code page 936.
std::string BindCountdownText(int secondsLeft, bool english);
