/*
 * Checks a typed folder name byte by byte; bytes of 0x80 and above skip the punctuation test.
 */
#include "ui/drive/FolderName.h"

#include <algorithm>
#include <cctype>

namespace FolderName {

bool IsValid(const std::string& name)
{
    return !name.empty() && std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x80 && std::ispunct(byte) && c != '_' && c != '(' && c != ')' && c != '.';
    });
}

} // namespace FolderName
