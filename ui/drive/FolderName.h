#pragma once

#include <string>

// The rules for the name of a new sync folder (ANSI text).
namespace FolderName {

// At most this many characters can be typed.
inline constexpr int kMaxChars = 40;

// True when the name is not empty and holds no ASCII punctuation other than
// "_", "(", ")" and "."; letters, digits, spaces and bytes of 0x80 and above
// (Chinese text) are allowed.
bool IsValid(const std::string& name);

} // namespace FolderName
