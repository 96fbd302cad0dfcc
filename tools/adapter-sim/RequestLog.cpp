/*
 * Writes each logged event as one timestamped line under a mutex, masking request, reply and
 * notice texts through MaskedLogText first; the target is a caller's stream or an appended file
 * the log owns.
 */
#include "tools/adapter-sim/RequestLog.h"

#include "tools/adapter-sim/SecretMask.h"

#include <chrono>
#include <ctime>
#include <ostream>
#include <stdexcept>

namespace {

std::string TimeText()
{
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto millis
        = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local {};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    char withMillis[40];
    std::snprintf(withMillis, sizeof withMillis, "%s.%03d", text, static_cast<int>(millis));
    return withMillis;
}

std::string WithNote(std::string line, std::string_view note)
{
    if (!note.empty()) {
        line += " [";
        line += note;
        line += "]";
    }
    return line;
}

} // namespace

RequestLog::RequestLog(std::ostream& out)
    : out_(out)
{
}

// file_ is declared before out_, so it is opened first and out_ can bind to it; swapping the two
// fields would bind out_ to a stream not yet built.
RequestLog::RequestLog(const std::string& fileName)
    : file_(fileName, std::ios::app)
    , out_(file_)
{
    if (!file_) {
        throw std::runtime_error("cannot open log file " + fileName);
    }
}

void RequestLog::Exchange(std::string_view request, std::string_view reply, std::string_view note)
{
    WriteLine(WithNote("REQ " + MaskedLogText(request) + " REP " + MaskedLogText(reply), note));
}

void RequestLog::Push(std::string_view notice, std::string_view answer, std::string_view note)
{
    std::string line = "PUSH " + MaskedLogText(notice);
    // The answer is left out only when it is empty and a note tells why, so a push with neither
    // still shows "ANSWER <empty>".
    if (!answer.empty() || note.empty()) {
        line += " ANSWER " + MaskedLogText(answer);
    }
    WriteLine(WithNote(line, note));
}

void RequestLog::Note(std::string_view text)
{
    WriteLine("NOTE " + std::string(text));
}

void RequestLog::WriteLine(const std::string& line)
{
    // The line is built before locking so the mutex covers only the write; the flush puts out each
    // line at once.
    std::string stamped = TimeText() + " " + line + "\n";
    std::lock_guard lock(mutex_);
    out_ << stamped << std::flush;
}
