#pragma once

#include <fstream>
#include <iosfwd>
#include <mutex>
#include <string>
#include <string_view>

// One line per exchange, with secrets masked, to standard output or a file.
// Safe to use from the request thread and the push thread at once.
class RequestLog {
public:
    // Logs to out, which must outlive the log.
    explicit RequestLog(std::ostream& out);

    // Logs to the named file, appending. Throws std::runtime_error when the
    // file cannot be opened.
    explicit RequestLog(const std::string& fileName);

    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;

    // A request and the reply sent for it; note tells what a fault did to
    // the reply ("dropped", "corrupted", ...), empty when nothing happened.
    void Exchange(std::string_view request, std::string_view reply, std::string_view note);

    // A pushed notice and the listener's answer (or what happened instead).
    void Push(std::string_view notice, std::string_view answer, std::string_view note);

    // A free line (start, stop, errors).
    void Note(std::string_view text);

private:
    void WriteLine(const std::string& line);

    std::ofstream file_;
    std::ostream& out_;
    std::mutex mutex_;
};
