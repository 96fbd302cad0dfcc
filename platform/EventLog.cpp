/*
 * Implements the rotating program log. Open creates the folder and opens generation 0 for
 * appending. Write stamps each line with Clock(), rotates before the size limit would be passed,
 * and keeps only whole lines. The signal-handler path uses nothing but the atomic descriptor.
 * m_mutex guards the folder, size and descriptor changes.
 */
#include "platform/EventLog.h"

#include "platform/SystemError.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Creates `folder` and its missing parents with mode 0700: the log is the
// user's own.
bool MakeFolders(const std::string& folder, std::string& error)
{
    // Each prefix ending before a slash is created, then the whole path. For "/a/b" the empty
    // prefix is skipped, then "/a" and "/a/b" are made. EEXIST is not an error.
    std::string partial;
    std::size_t start = 0;
    while (start <= folder.size()) {
        const std::size_t slash = folder.find('/', start);
        const std::size_t end = slash == std::string::npos ? folder.size() : slash;
        partial = folder.substr(0, end);
        if (!partial.empty() && ::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            error = SystemError("cannot create the log folder " + partial);
            return false;
        }
        start = end + 1;
    }
    return true;
}

// Writes two decimal digits (or `width` digits) of `value` at `out`.
char* PutNumber(char* out, int value, int width)
{
    // Digits are written from the right, so the value is zero-padded: month 3 with width 2 gives
    // "03".
    for (int i = width - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return out + width;
}

// "YYYY-MM-DD HH:MM:SS.mmm " into `out` (24 characters); signal-safe.
char* PutTimeStamp(char* out, const LocalTime& time)
{
    out = PutNumber(out, time.year, 4);
    *out++ = '-';
    out = PutNumber(out, time.month, 2);
    *out++ = '-';
    out = PutNumber(out, time.day, 2);
    *out++ = ' ';
    out = PutNumber(out, time.hour, 2);
    *out++ = ':';
    out = PutNumber(out, time.minute, 2);
    *out++ = ':';
    out = PutNumber(out, time.second, 2);
    *out++ = '.';
    out = PutNumber(out, time.millisecond, 3);
    *out++ = ' ';
    return out;
}

// 4+1+2+1+2+1 for the date, 2+1+2+1+2+1 for the time, and 3+1 for milliseconds and the space,
// totalling 24.
constexpr std::size_t kTimeStampLength = 24;

} // namespace

EventLog::~EventLog()
{
    Close();
}

std::string EventLog::DefaultFolder()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    std::string base;
    // Only an absolute XDG_STATE_HOME is used. Without HOME, the base becomes "/.local/state".
    if (state != nullptr && state[0] == '/') {
        base = state;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home != nullptr ? home : "") + "/.local/state";
    }
    return base + "/dadovizud";
}

bool EventLog::Open(const std::string& folder, std::string& error, std::size_t maxBytes, int keptFiles)
{
    // Close takes m_mutex itself, so it runs before the lock here. std::mutex is not recursive.
    Close();
    std::lock_guard lock(m_mutex);
    if (!MakeFolders(folder, error)) {
        return false;
    }
    m_folder = folder;
    m_maxBytes = maxBytes;
    m_keptFiles = keptFiles;
    // m_folder is set first because PathLocked builds the path from it.
    const std::string path = PathLocked(0);
    m_fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0) {
        error = SystemError("cannot write the log " + path);
        m_folder.clear();
        return false;
    }
    struct stat info { };
    // The size starts at the existing file's length, so rotation also counts what earlier runs
    // appended.
    m_size = ::fstat(m_fd, &info) == 0 ? static_cast<std::size_t>(info.st_size) : 0;
    m_failureReported = false;
    return true;
}

void EventLog::Close()
{
    std::lock_guard lock(m_mutex);
    // Taken away before it closes, so the signal handler never writes to a
    // closed (or reused) descriptor.
    if (const int fd = m_fd.exchange(-1); fd >= 0) {
        ::close(fd);
    }
    m_folder.clear();
}

bool EventLog::IsOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_fd >= 0;
}

std::string EventLog::FilePath() const
{
    std::lock_guard lock(m_mutex);
    return m_fd >= 0 ? PathLocked(0) : std::string();
}

// Reads m_folder, so callers hold m_mutex.
std::string EventLog::PathLocked(int generation) const
{
    return PathOf(m_folder, generation);
}

std::string EventLog::PathOf(const std::string& folder, int generation)
{
    // Generation 0 is the plain name, and generation 2 gives "dadovizud.log.2".
    std::string path = folder + "/" + kFileName;
    if (generation > 0) {
        path += "." + std::to_string(generation);
    }
    return path;
}

std::string EventLog::FormatLine(const LocalTime& time, std::string_view text)
{
    // The stamp fills the 24 preset characters in place, and the text is appended after them.
    std::string line(kTimeStampLength, ' ');
    PutTimeStamp(line.data(), time);
    for (const char c : text) {
        // Line breaks become spaces so each event stays on one line, which ReadLastLines counts
        // on.
        line += (c == '\n' || c == '\r') ? ' ' : c;
    }
    line += '\n';
    return line;
}

bool EventLog::RotateLocked(std::string& error)
{
    ::close(m_fd.exchange(-1));
    // The renames run from the highest generation down so none overwrites another. With 3 kept:
    // remove .3, then .2 becomes .3, .1 becomes .2, and the log becomes .1.
    std::remove(PathLocked(m_keptFiles).c_str());
    for (int generation = m_keptFiles - 1; generation >= 0; --generation) {
        std::rename(PathLocked(generation).c_str(), PathLocked(generation + 1).c_str());
    }
    const std::string path = PathLocked(0);
    // O_TRUNC gives an empty current file. m_size is reset even when the open fails, and Write
    // then returns false.
    m_fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    m_size = 0;
    if (m_fd < 0) {
        error = SystemError("cannot start a new log " + path);
        return false;
    }
    return true;
}

bool EventLog::Write(std::string_view text)
{
    // The line is formatted before the lock so the critical section holds only the file work.
    const std::string line = FormatLine(Clock().Now(), text);
    std::lock_guard lock(m_mutex);
    if (m_fd < 0) {
        return false;
    }
    std::string error;
    bool written = true;
    // The m_size > 0 test lets a line larger than the limit go into an empty file instead of
    // rotating again and again. With a 100-byte limit, a 150-byte line fills a new file, and the
    // next line rotates.
    if (m_size > 0 && m_size + line.size() > m_maxBytes && !RotateLocked(error)) {
        written = false;
    }
    if (written) {
        const ssize_t result = ::write(m_fd, line.data(), line.size());
        // A short write counts as a failure. m_size is left as it was, so it still marks the end
        // of the last whole line.
        if (result != static_cast<ssize_t>(line.size())) {
            error = SystemError("cannot write the log " + PathLocked(0));
            // A cut line is taken back so that the file holds whole lines.
            if (result > 0 && ::ftruncate(m_fd, static_cast<off_t>(m_size)) != 0) {
                error += " (a cut line stays)";
            }
            written = false;
        } else {
            m_size += line.size();
        }
    }
    // Only the first failure of a run reaches stderr. A later successful write clears the flag, so
    // the next failure is reported again.
    if (!written && !m_failureReported) {
        m_failureReported = true;
        std::fprintf(stderr, "DaDovizud: %s\n", error.c_str());
    }
    if (written) {
        m_failureReported = false;
    }
    return written;
}

std::vector<std::string> EventLog::LastLines(std::size_t count) const
{
    std::lock_guard lock(m_mutex);
    if (m_folder.empty()) {
        return {};
    }
    // Reads the files by path, so rotated generations are included.
    return ReadLastLines(m_folder, count, m_keptFiles);
}

std::vector<std::string> EventLog::ReadLastLines(const std::string& folder, std::size_t count, int keptFiles)
{
    std::deque<std::string> lines;
    for (int generation = 0; generation <= keptFiles && lines.size() < count; ++generation) {
        std::ifstream file(PathOf(folder, generation));
        if (!file) {
            // Generations are read newest first, and the first missing file ends the search.
            break;
        }
        std::vector<std::string> fileLines;
        for (std::string line; std::getline(file, line);) {
            fileLines.push_back(std::move(line));
        }
        // Each file is walked from its end and pushed to the front, so the result runs oldest
        // first. With count 3 and two lines in the current file, the last line of ".1" comes
        // before them.
        for (auto it = fileLines.rbegin(); it != fileLines.rend() && lines.size() < count; ++it) {
            lines.push_front(std::move(*it));
        }
    }
    return {lines.begin(), lines.end()};
}

void EventLog::WriteFromSignalHandler(const LocalTime& time, const char* text)
{
    // The atomic is read once. After Close it holds -1, and the call writes nothing.
    const int fd = m_fd;
    if (fd < 0) {
        return;
    }
    char line[512];
    char* out = PutTimeStamp(line, time);
    // One byte is kept for the newline, so at most 487 text characters follow the 24-character
    // stamp in the 512-byte line.
    char* const end = line + sizeof(line) - 1;
    for (const char* c = text; *c != '\0' && out < end; ++c) {
        *out++ = *c;
    }
    *out++ = '\n';
    const ssize_t ignored = ::write(fd, line, static_cast<std::size_t>(out - line));
    static_cast<void>(ignored);
}

EventLog& ProgramLog()
{
    // Allocated and never deleted, so the log stays usable while other static objects are
    // destroyed.
    static EventLog* const log = new EventLog();
    return *log;
}

void LogEvent(std::string_view text)
{
    ProgramLog().Write(text);
}

std::string MaskSecret(std::string_view value, std::size_t keepLast)
{
    std::string masked(value);
    // When keepLast is not below the length, everything is masked: "abc" with keepLast 5 gives
    // "***", and "abcd" with keepLast 2 gives "**cd".
    const std::size_t shown = keepLast < masked.size() ? keepLast : 0;
    for (std::size_t i = 0; i + shown < masked.size(); ++i) {
        masked[i] = '*';
    }
    return masked;
}
