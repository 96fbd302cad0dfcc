#pragma once

#include "link/AdapterRequestChannel.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// What the program's log keeps of the requests to the adapter: operator
// requests that failed and why, and every setting the program changed, with
// its values. Values under a key naming a password or a code are masked, so
// no password or support code reaches the log. Requests of the status
// worker are not logged one by one; the adapter's silence and its return
// are (AdapterLiveness).
class RequestLog {
public:
    enum class Outcome { NotRunning, NoReply, Answered };

    // Writes the line for a request `id` with its `fields` that ended with
    // `outcome`, when it is one to keep.
    static void Note(
        std::string_view id, const nlohmann::json& fields, Outcome outcome, AdapterRequestKind kind);

    // Returns the line Note writes, or empty when the request is not logged.
    static std::string Line(
        std::string_view id, const nlohmann::json& fields, Outcome outcome, AdapterRequestKind kind);
};
