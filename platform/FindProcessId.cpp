#include "platform/FindProcessId.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Strips a trailing ".exe" in any case.
std::string_view WithoutExe(std::string_view name)
{
    constexpr std::string_view suffix = ".exe";
    if (name.size() > suffix.size()) {
        const std::string_view tail = name.substr(name.size() - suffix.size());
        bool same = true;
        for (size_t i = 0; i < suffix.size(); ++i) {
            same = same && std::tolower(static_cast<unsigned char>(tail[i])) == suffix[i];
        }
        if (same) {
            return name.substr(0, name.size() - suffix.size());
        }
    }
    return name;
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i]))
            != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

std::string_view BaseName(std::string_view path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Reads a small /proc file of a process into `buffer`. Returns the number of
// bytes read (0 on failure).
size_t ReadProcFile(const char* path, char* buffer, size_t size)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return 0;
    }
    const ssize_t count = ::read(fd, buffer, size);
    ::close(fd);
    return count > 0 ? static_cast<size_t>(count) : 0;
}

// Writes into `name` the executable file name of process `pid` as seen by
// this module. Returns false when nothing could be read (the process ended).
bool ExecutableName(const char* pid, char* buffer, size_t size, std::string_view& name)
{
    char path[320];
    std::snprintf(path, sizeof path, "/proc/%s/exe", pid);
    const ssize_t length = ::readlink(path, buffer, size);
    if (length > 0) {
        std::string_view target(buffer, static_cast<size_t>(length));
        // The kernel marks an executable replaced on disk since the start.
        constexpr std::string_view deleted = " (deleted)";
        if (target.ends_with(deleted)) {
            target.remove_suffix(deleted.size());
        }
        name = BaseName(target);
        return true;
    }
    std::snprintf(path, sizeof path, "/proc/%s/cmdline", pid);
    size_t count = ReadProcFile(path, buffer, size);
    if (count > 0) {
        // The first word ends at the first zero byte.
        name = BaseName(std::string_view(buffer, strnlen(buffer, count)));
        return true;
    }
    std::snprintf(path, sizeof path, "/proc/%s/comm", pid);
    count = ReadProcFile(path, buffer, size);
    if (count > 0 && buffer[count - 1] == '\n') {
        --count;
    }
    name = std::string_view(buffer, count);
    return count > 0;
}

bool IsPid(const char* name)
{
    if (*name == '\0') {
        return false;
    }
    for (; *name; ++name) {
        if (*name < '0' || *name > '9') {
            return false;
        }
    }
    return true;
}

} // namespace

pid_t FindProcessId(std::string_view executableName)
{
    const std::string_view wanted = WithoutExe(executableName);
    if (wanted.empty()) {
        return 0;
    }
    DIR* proc = ::opendir("/proc");
    if (!proc) {
        return 0;
    }
    pid_t found = 0;
    char buffer[4096];
    while (const dirent* entry = ::readdir(proc)) {
        if (!IsPid(entry->d_name)) {
            continue;
        }
        std::string_view name;
        if (ExecutableName(entry->d_name, buffer, sizeof buffer, name)
            && SameIgnoringCase(WithoutExe(name), wanted)) {
            found = static_cast<pid_t>(std::strtol(entry->d_name, nullptr, 10));
            break;
        }
    }
    ::closedir(proc);
    return found;
}
