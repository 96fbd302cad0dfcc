/*
 * Resolves drive letters to local root directories. A root set with SetDriveRoot wins, then the
 * DADOVIZUD_DRIVE_<LETTER> variable, then a folder under the XDG data directory. MapDrivePath
 * rewrites Windows paths onto those roots.
 */
#include "platform/DriveMap.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <sys/stat.h>

namespace {

std::mutex g_rootsMutex;
// One slot per letter, indexed by LetterIndex. An empty slot means no override.
std::array<std::string, 26> g_overrides;

int LetterIndex(char letter)
{
    const int upper = std::toupper(static_cast<unsigned char>(letter));
    // Either case maps to 0..25: 'c' and 'C' both give 2, and a non-letter gives -1.
    return (upper >= 'A' && upper <= 'Z') ? upper - 'A' : -1;
}

std::string DefaultRoot(char upperLetter)
{
    std::string base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::string(home) + "/.local/share";
    } else {
        // Used only when neither XDG_DATA_HOME nor HOME is set.
        base = "/tmp";
    }
    // The folder name uses the lower-case letter: 'D' gives ".../dadovizud/drive_d".
    return base + "/dadovizud/drive_"
        + static_cast<char>(std::tolower(static_cast<unsigned char>(upperLetter)));
}

} // namespace

std::string DriveRoot(char letter)
{
    const int index = LetterIndex(letter);
    if (index < 0) {
        return {};
    }
    const char upper = static_cast<char>('A' + index);
    {
        std::lock_guard lock(g_rootsMutex);
        if (!g_overrides[index].empty()) {
            return g_overrides[index];
        }
    }
    const std::string variable = std::string("DADOVIZUD_DRIVE_") + upper;
    if (const char* value = std::getenv(variable.c_str()); value && *value) {
        std::string root = value;
        // Trailing slashes are trimmed, but a value of "/" stays "/" because the size must remain
        // above 1.
        while (root.size() > 1 && root.back() == '/') {
            root.pop_back();
        }
        return root;
    }
    return DefaultRoot(upper);
}

void SetDriveRoot(char letter, const std::string& root)
{
    const int index = LetterIndex(letter);
    if (index < 0) {
        return;
    }
    std::lock_guard lock(g_rootsMutex);
    g_overrides[index] = root;
}

bool IsFixedDrive(char letter)
{
    const std::string root = DriveRoot(letter);
    struct stat info { };
    // An invalid letter gives an empty root and so counts as no drive.
    return !root.empty() && ::stat(root.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string MapDrivePath(const std::string& windowsPath)
{
    std::string rest = windowsPath;
    std::string prefix;
    // Only a letter followed by a colon is a drive prefix. "1:\x" keeps its text and only has its
    // backslashes turned.
    if (rest.size() >= 2 && rest[1] == ':' && LetterIndex(rest[0]) >= 0) {
        prefix = DriveRoot(rest[0]);
        rest = rest.substr(2);
    }
    for (char& c : rest) {
        if (c == '\\') {
            c = '/';
        }
    }
    // A slash is added after the root when the rest lacks one: "C:a\b" gives "<root>/a/b", and
    // "C:" alone gives "<root>/".
    if (!prefix.empty() && (rest.empty() || rest.front() != '/')) {
        rest.insert(rest.begin(), '/');
    }
    return prefix + rest;
}
