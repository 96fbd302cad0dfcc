#include "ui/drive/FolderName.h"

#include <algorithm>
#include <cctype>

namespace FolderName {

std::string Trim(const std::string& name)
{
    const size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

bool IsValid(const std::string& name)
{
    return !name.empty() && std::none_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x80 && std::ispunct(byte) && c != '_' && c != '(' && c != ')' && c != '.';
    });
}

} // namespace FolderName
