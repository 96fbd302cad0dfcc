/*
 * Maps request IDs to a reply ID and a handler, and turns request text into reply text. The
 * request is parsed, checked, looked up and handled, and the reply ID is stamped on. A failure at
 * any stage becomes a reply with an error ID instead of an exception, so the caller always has
 * text to send.
 */
#include "tools/adapter-sim/RequestDispatcher.h"

void RequestDispatcher::Add(const std::string& requestId, const std::string& replyId, Handler handler)
{
    // A second Add for the same request ID replaces the first.
    table_[requestId] = Entry {replyId, std::move(handler)};
}

nlohmann::json RequestDispatcher::Dispatch(const nlohmann::json& request) const
{
    // The checks run in this order because indexing a const JSON object for a missing key is
    // undefined.
    if (!request.is_object() || !request.contains("ID") || !request["ID"].is_string()) {
        return {{"ID", kErrorReply}, {"error", "request is not a JSON object with a text \"ID\""}};
    }
    const std::string id = request["ID"].get<std::string>();
    auto entry = table_.find(id);
    if (entry == table_.end()) {
        return {{"ID", kUnknownReply}, {"error", "unknown request " + id}};
    }
    try {
        if (beforeEach_) {
            // beforeEach_ runs inside the try, and only for known requests, so an exception it
            // throws also becomes an error reply.
            beforeEach_();
        }
        nlohmann::json reply = entry->second.handler(request);
        if (!reply.is_object()) {
            // A handler that returns a non-object gives a reply holding only the ID.
            reply = nlohmann::json::object();
        }
        // The ID is set last, so it overwrites any "ID" the handler wrote.
        reply["ID"] = entry->second.replyId;
        return reply;
    } catch (const std::exception& error) {
        return {{"ID", kErrorReply}, {"error", std::string("cannot handle ") + id + ": " + error.what()}};
    }
}

std::string RequestDispatcher::DispatchText(std::string_view requestText) const
{
    // With exceptions turned off, parse returns a discarded value instead of throwing on bad text.
    nlohmann::json request = nlohmann::json::parse(requestText, nullptr, false);
    nlohmann::json reply = request.is_discarded()
        ? nlohmann::json {{"ID", kErrorReply}, {"error", "request is not valid JSON"}}
        : Dispatch(request);
    // The replace handler keeps invalid UTF-8 in a reply from throwing during dump.
    return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<std::string> RequestDispatcher::ReplyIdOf(const std::string& requestId) const
{
    auto entry = table_.find(requestId);
    if (entry == table_.end()) {
        return std::nullopt;
    }
    return entry->second.replyId;
}

std::vector<std::string> RequestDispatcher::RequestIds() const
{
    std::vector<std::string> ids;
    for (const auto& [id, entry] : table_) {
        ids.push_back(id);
    }
    return ids;
}
