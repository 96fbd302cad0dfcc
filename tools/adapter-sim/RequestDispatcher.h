#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The table from a request's "ID" to the handler that answers it. Each reply
// gets the reply type registered with its handler as "ID", so a handler only
// fills the reply's own fields.
class RequestDispatcher {
public:
    // Reply types of the answers to requests that cannot be handled.
    static constexpr const char* kUnknownReply = "ADAPTER_REP_UNKNOWN";
    static constexpr const char* kErrorReply = "ADAPTER_REP_ERROR";

    using Handler = std::function<nlohmann::json(const nlohmann::json& request)>;

    // Registers handler for requestId; a second registration replaces the first.
    void Add(const std::string& requestId, const std::string& replyId, Handler handler);

    // Runs before every handled request (to bring time-driven state up to date).
    void SetBeforeEach(std::function<void()> hook) { beforeEach_ = std::move(hook); }

    // Answers one request. Never throws: a text that is not a JSON object, an
    // unknown "ID" or a handler failure is answered with kErrorReply or
    // kUnknownReply and an "error" text.
    nlohmann::json Dispatch(const nlohmann::json& request) const;

    // Dispatch on texts: the reply is compact JSON with raw UTF-8.
    std::string DispatchText(std::string_view requestText) const;

    std::optional<std::string> ReplyIdOf(const std::string& requestId) const;
    std::vector<std::string> RequestIds() const;

private:
    struct Entry {
        std::string replyId;
        Handler handler;
    };

    std::map<std::string, Entry> table_;
    std::function<void()> beforeEach_;
};
