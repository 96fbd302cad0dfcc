#pragma once

#include "platform/Clock.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

// What the program knows of whether the adapter answers: one record shared by
// every client of an adapter endpoint, safe to use from any thread.
//
// "Silent" means: the latest request to the adapter that was sent got no
// reply within its receive time-out. The adapter becomes silent when a
// request of any client of the record times out, and stays silent until a
// reply from it arrives on any client of the record. Any reply ends the
// silence and counts as an answer: one that does not parse, one of another
// type and one too large to be read as well. A request that was never sent
// (the adapter's process does not run, the send would block, or an operator
// request while silent) changes nothing. At first the adapter is not silent
// and has not answered yet.
//
// While the adapter is silent, operator requests fail at once without being
// sent; probe requests are still sent, and their replies end the silence for
// every client (see AdapterRequestKind).
class AdapterLiveness {
public:
    // Both facts read at one moment.
    struct State {
        bool silent = false;
        // Local wall-clock time of the latest reply; nothing before the first.
        std::optional<LocalTime> lastAnswer;
    };

    AdapterLiveness() = default;
    AdapterLiveness(const AdapterLiveness&) = delete;
    AdapterLiveness& operator=(const AdapterLiveness&) = delete;

    // Returns the record the clients of `endpoint` (compared as spelled)
    // share unless they are given their own. The record lives while a
    // client holds it; the process-wide client holds the production
    // endpoint's for the whole run.
    static std::shared_ptr<AdapterLiveness> ForEndpoint(const std::string& endpoint);

    bool IsSilent() const;

    // Returns the local time, as Clock() told it, at which the latest reply
    // arrived; nothing before the first.
    std::optional<LocalTime> LastAnswer() const;

    State Read() const;

    // Records that a sent request got no reply within its time-out.
    void MarkSilent();

    // Records that a reply arrived now: ends the silence and keeps Clock()'s
    // local time as the time of the latest answer.
    void RecordAnswer();

private:
    mutable std::mutex m_mutex;
    State m_state;
};
