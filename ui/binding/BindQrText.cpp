/*
 * Builds the binding QR text and bitmap path, and screens the code before it enters a file name.
 */
#include "ui/binding/BindQrText.h"

#include "link/RequestTimeStamp.h"
#include "platform/QrFolder.h"

#include <algorithm>

std::string BindQrText(
    const std::string& deviceNo, const std::string& code, const LocalTime& now, int biasMinutes)
{
    return "?ID=" + deviceNo + "&TM=" + FormatRequestTimeStamp(now, biasMinutes) + "&VC=" + code;
}

std::string BindQrPath(const std::string& code)
{
    return std::string(kQrFolder) + "qr" + code + ".bmp";
}

bool IsUsableBindCode(const std::string& code)
{
    // Explicit ASCII ranges, unlike isalnum, do not depend on the locale.
    return !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}
