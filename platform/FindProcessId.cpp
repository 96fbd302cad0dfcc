#include "platform/FindProcessId.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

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

// Reads a small file below /proc into `buffer`. Returns the number of bytes
// read (0 on failure).
size_t ReadProcFile(int proc, const char* path, char* buffer, size_t size)
{
    const int fd = ::openat(proc, path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return 0;
    }
    const ssize_t count = ::read(fd, buffer, size);
    ::close(fd);
    return count > 0 ? static_cast<size_t>(count) : 0;
}

// Gives the executable file name of process `pid` (a decimal text) in
// `name`, pointing into `buffer`. Returns false when the process has no
// executable (a kernel thread, a zombie) or has ended.
bool ExecutableName(int proc, const char* pid, char* buffer, size_t size, std::string_view& name)
{
    char path[320];
    std::snprintf(path, sizeof path, "%s/exe", pid);
    const ssize_t length = ::readlinkat(proc, path, buffer, size);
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
    if (errno != EACCES && errno != EPERM) {
        return false;
    }
    // Another user's process: its command line and short name stay readable.
    std::snprintf(path, sizeof path, "%s/cmdline", pid);
    size_t count = ReadProcFile(proc, path, buffer, size);
    if (count > 0) {
        name = BaseName(std::string_view(buffer, strnlen(buffer, count)));
        return true;
    }
    std::snprintf(path, sizeof path, "%s/comm", pid);
    count = ReadProcFile(proc, path, buffer, size);
    if (count > 0 && buffer[count - 1] == '\n') {
        --count;
    }
    name = std::string_view(buffer, count);
    return count > 0;
}

// What MatchIndex answers for a process that runs no executable: a kernel
// thread, a zombie, or one that has just ended.
constexpr int kNoExecutable = -2;

// Returns which of `wanted` the process `pid` runs as, -1 for none, or
// kNoExecutable.
int MatchIndex(int proc, const char* pid, const std::vector<std::string_view>& wanted)
{
    char buffer[4096];
    std::string_view name;
    if (!ExecutableName(proc, pid, buffer, sizeof buffer, name)) {
        return kNoExecutable;
    }
    name = WithoutExe(name);
    for (size_t i = 0; i < wanted.size(); ++i) {
        if (SameIgnoringCase(name, wanted[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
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

// The program asks for the same few processes many times a second. The
// process found last for each name is checked first; a full scan of /proc
// follows only when it no longer matches.
class RecentMatches {
public:
    pid_t Find(std::string_view wanted)
    {
        std::lock_guard lock(m_mutex);
        for (const auto& [name, pid] : m_entries) {
            if (SameIgnoringCase(name, wanted)) {
                return pid;
            }
        }
        return 0;
    }

    void Remember(std::string_view wanted, pid_t pid)
    {
        std::lock_guard lock(m_mutex);
        for (auto& entry : m_entries) {
            if (SameIgnoringCase(entry.first, wanted)) {
                entry.second = pid;
                return;
            }
        }
        if (m_entries.size() >= kCapacity) {
            m_entries.erase(m_entries.begin());
        }
        m_entries.emplace_back(std::string(wanted), pid);
    }

private:
    static constexpr size_t kCapacity = 8;
    std::mutex m_mutex;
    std::vector<std::pair<std::string, pid_t>> m_entries;
};

RecentMatches& Recent()
{
    static RecentMatches* const recent = new RecentMatches();
    return *recent;
}

// The processes that run no executable. A kernel thread never execs and a
// zombie never comes back, so a scan need not ask about them again, which
// halves the cost of a scan that finds nothing. A process is known by its pid
// together with the inode of its /proc entry: a later process that reuses the
// pid gets an entry of its own.
class ExecutableLessProcesses {
public:
    using Key = std::pair<pid_t, ino_t>;

    bool Contains(const Key& key)
    {
        std::lock_guard lock(m_mutex);
        return std::binary_search(m_known.begin(), m_known.end(), key);
    }

    // Records what one scan met without executable. After a scan that went
    // through every process, those are all there are; an interrupted scan
    // only adds.
    void Update(std::vector<Key> seen, bool completeScan)
    {
        std::lock_guard lock(m_mutex);
        if (!completeScan) {
            seen.insert(seen.end(), m_known.begin(), m_known.end());
        }
        std::sort(seen.begin(), seen.end());
        seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
        if (seen.size() > kCapacity) {
            seen.clear();
        }
        m_known = std::move(seen);
    }

private:
    static constexpr size_t kCapacity = 65536;
    std::mutex m_mutex;
    std::vector<Key> m_known;
};

ExecutableLessProcesses& ExecutableLess()
{
    static ExecutableLessProcesses* const known = new ExecutableLessProcesses();
    return *known;
}

// One open /proc directory, closed on scope exit.
class ProcDirectory {
public:
    ProcDirectory()
        : m_dir(::opendir("/proc"))
    {
    }
    ~ProcDirectory()
    {
        if (m_dir) {
            ::closedir(m_dir);
        }
    }
    ProcDirectory(const ProcDirectory&) = delete;
    ProcDirectory& operator=(const ProcDirectory&) = delete;

    bool valid() const { return m_dir != nullptr; }
    int fd() const { return ::dirfd(m_dir); }
    const dirent* Next() { return ::readdir(m_dir); }

private:
    DIR* m_dir;
};

} // namespace

pid_t FindProcessId(std::string_view executableName)
{
    return FindAnyProcessId({executableName});
}

pid_t FindAnyProcessId(std::initializer_list<std::string_view> executableNames)
{
    std::vector<std::string_view> wanted;
    for (const std::string_view name : executableNames) {
        if (!WithoutExe(name).empty()) {
            wanted.push_back(WithoutExe(name));
        }
    }
    if (wanted.empty()) {
        return 0;
    }
    ProcDirectory proc;
    if (!proc.valid()) {
        return 0;
    }
    for (const std::string_view name : wanted) {
        const pid_t recent = Recent().Find(name);
        if (recent > 0 && MatchIndex(proc.fd(), std::to_string(recent).c_str(), {name}) == 0) {
            return recent;
        }
    }
    std::vector<ExecutableLessProcesses::Key> executableLess;
    while (const dirent* entry = proc.Next()) {
        if (!IsPid(entry->d_name)) {
            continue;
        }
        const auto pid = static_cast<pid_t>(std::strtol(entry->d_name, nullptr, 10));
        const ExecutableLessProcesses::Key key {pid, entry->d_ino};
        if (ExecutableLess().Contains(key)) {
            executableLess.push_back(key);
            continue;
        }
        const int index = MatchIndex(proc.fd(), entry->d_name, wanted);
        if (index == kNoExecutable) {
            executableLess.push_back(key);
        } else if (index >= 0) {
            ExecutableLess().Update(std::move(executableLess), false);
            Recent().Remember(wanted[static_cast<size_t>(index)], pid);
            return pid;
        }
    }
    ExecutableLess().Update(std::move(executableLess), true);
    return 0;
}
