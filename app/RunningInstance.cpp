/*
 * Sends one request line to the running instance and reads one answer line, turning "ok" answers
 * into values and anything else into an error code.
 */
#include "app/RunningInstance.h"

#include "app/LocalSocket.h"

#include <charconv>

RunningInstance::RunningInstance(QString name, int timeoutMs)
    : m_name(std::move(name))
    , m_timeoutMs(timeoutMs)
{
}

std::optional<std::string> RunningInstance::Ask(const std::string& request, unsigned* error) const
{
    const std::chrono::milliseconds timeout(m_timeoutMs);
    int reason = 0;
    const LocalSocket socket = LocalSocket::Connect(m_name.toStdString(), timeout, reason);
    std::optional<std::string> answer;
    if (socket.Valid() && socket.Write(request + "\n")) {
        // Connecting and reading each get the whole timeout, so an answer may take up to twice the
        // timeout.
        answer = socket.ReadLine(64, timeout, reason);
    }
    // A prefix test: "okay" would pass too. A failure that left no reason, such as an "error"
    // answer, reports 1.
    if (!answer || answer->rfind("ok", 0) != 0) {
        if (error != nullptr) {
            *error = reason != 0 ? static_cast<unsigned>(reason) : 1;
        }
        return std::nullopt;
    }
    // Strips "ok" and the blanks after it: "ok 1234" gives "1234", and a bare "ok" gives an empty
    // string.
    const size_t first = answer->find_first_not_of(' ', 2);
    return first == std::string::npos ? std::string() : answer->substr(first);
}

std::optional<int64_t> RunningInstance::Find() const
{
    const auto answer = Ask("pid");
    if (!answer) {
        return std::nullopt;
    }
    int64_t pid = 0;
    // The whole text must be digits, so an empty or partly numeric answer gives nothing.
    const auto [end, failure] = std::from_chars(answer->data(), answer->data() + answer->size(), pid);
    if (failure != std::errc() || end != answer->data() + answer->size()) {
        return std::nullopt;
    }
    return pid;
}

bool RunningInstance::Raise() const
{
    return Ask("raise").has_value();
}

unsigned RunningInstance::Terminate() const
{
    unsigned error = 0;
    return Ask("quit", &error) ? 0 : (error ? error : 1);
}
