#pragma once

#include <QString>
#include <string>
#include <string_view>

// Conversions between the toolkit's 8-bit ANSI texts (code page 936, GBK) and
// Qt's strings. Pure ASCII passes through unchanged and fast.

namespace DuiLib {

// Returns the Unicode form of an ANSI (GBK) text; bytes that are not valid GBK
// become replacement characters.
QString AnsiToQString(std::string_view ansi);

// Returns the ANSI (GBK) form of a text; characters GBK cannot hold become '?'.
std::string QStringToAnsi(const QString& text);

// Returns the ANSI (GBK) form of a UTF-8 text, as skin files hold it.
std::string Utf8ToAnsiText(std::string_view utf8);

} // namespace DuiLib
