#pragma once

#include "platform/Clock.h"

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// The program's log for operators and technicians: one line per event,
// "YYYY-MM-DD HH:MM:SS.mmm <text>", in "dadovizud.log" of a folder. When a
// line would make the file larger than the size limit, the file becomes
// "dadovizud.log.1" (older ones move up to ".2" ... and the oldest beyond the
// kept count is removed) and a new file starts. A line is either written
// whole or not at all: a write the disk cuts short is taken back.
//
// Callers never pass a password or a support code; MaskSecret helps them
// leave such values out. Safe to use from any thread.
class EventLog {
public:
    static constexpr const char* kFileName = "dadovizud.log";
    static constexpr std::size_t kDefaultMaxBytes = 1024 * 1024;
    static constexpr int kDefaultKeptFiles = 3;

    EventLog() = default;
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;
    ~EventLog();

    // Returns "$XDG_STATE_HOME/dadovizud", XDG_STATE_HOME defaulting to
    // "~/.local/state".
    static std::string DefaultFolder();

    // Creates `folder` when missing and opens the log for appending. Returns
    // false with a one-line reason in `error` when the folder or the file
    // cannot be written; the log then stays closed and Write does nothing.
    bool Open(const std::string& folder, std::string& error, std::size_t maxBytes = kDefaultMaxBytes,
        int keptFiles = kDefaultKeptFiles);
    void Close();
    bool IsOpen() const;

    // Returns the path of the current log file, or empty while closed.
    std::string FilePath() const;

    // Writes one line with the time stamp of Clock(); line breaks inside
    // `text` become spaces. Returns false when the line could not be written
    // (closed log, full disk); the first failure is reported once on
    // standard error.
    bool Write(std::string_view text);

    // Returns up to `count` of the last lines, oldest first, reading the
    // rotated files too when the current one holds fewer.
    std::vector<std::string> LastLines(std::size_t count) const;

    // The same for the log in `folder` that this object has not opened (the
    // log of a running program).
    static std::vector<std::string> ReadLastLines(
        const std::string& folder, std::size_t count, int keptFiles = kDefaultKeptFiles);

    // Appends "<time> <text>" from a signal handler: only write(2) on the
    // already open file, no locking, no allocation, no rotation.
    void WriteFromSignalHandler(const LocalTime& time, const char* text);

    // Returns the line for `text` at `time` as Write stores it.
    static std::string FormatLine(const LocalTime& time, std::string_view text);

private:
    bool RotateLocked(std::string& error);
    std::string PathLocked(int generation) const;
    static std::string PathOf(const std::string& folder, int generation);

    mutable std::mutex m_mutex;
    std::string m_folder;
    std::size_t m_maxBytes = kDefaultMaxBytes;
    int m_keptFiles = kDefaultKeptFiles;
    // Read without the lock by the signal handler.
    std::atomic<int> m_fd = -1;
    std::size_t m_size = 0;
    bool m_failureReported = false;
};

// The process-wide log; closed until the program opens it.
EventLog& ProgramLog();

// Writes `text` to the process-wide log when it is open.
void LogEvent(std::string_view text);

// Returns `value` with every character but the last `keepLast` replaced by
// '*'; the length is kept so that a technician sees that a value was set.
std::string MaskSecret(std::string_view value, std::size_t keepLast = 0);
