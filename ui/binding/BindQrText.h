#pragma once

#include "platform/Clock.h"

#include <string>

// Returns the text of the binding QR code: "?ID=" device number "&TM=" the
// local time stamp (the request time stamp form, zone in whole hours)
// "&VC=" verification code.
std::string BindQrText(
    const std::string& deviceNo, const std::string& code, const LocalTime& now, int biasMinutes);

// Returns the drive path of the binding QR bitmap of `code`:
// "C:\ProgramData\KdCloudAdapter\qr" + code + ".bmp".
std::string BindQrPath(const std::string& code);

// True when `code` can name a file: not empty, ASCII letters and digits only.
// A code with anything else (a slash, dots) would let the adapter's reply
// choose where the bitmap is written.
bool IsUsableBindCode(const std::string& code);
