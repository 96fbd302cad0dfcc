/*
 * Core request path of the adapter client. Send checks that the needed processes run, wraps the
 * fields in an object carrying "ID" and an optional time stamp, serialises it, exchanges it over
 * the channel and logs the outcome. Request parses the reply and calls a reader only when the
 * reply's "ID" matches; ResultRequest and TextRequest are two fixed readers on top of it. JSON
 * errors from serialising or reading are written out and become the failure value instead of
 * escaping.
 */
#include "link/AdapterClient.h"

#include "link/LinkErrorOutput.h"
#include "link/RequestLog.h"
#include "link/RequestTimeStamp.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

constexpr const char* kAdapterAlias = "ZuZorodid.exe";
constexpr const char* kAdapter = "KdCloudAdapter.exe";
constexpr const char* kCnc = "Corvane.exe";
constexpr const char* kCncEditor = "DeVaziru.exe";

} // namespace

AdapterClient::AdapterClient(
    AdapterLinkOptions options, AdapterRequestKind kind, std::shared_ptr<AdapterLiveness> liveness)
    : m_channel(std::move(options), kind, std::move(liveness))
{
}

AdapterClient& AdapterClient::Shared()
{
    // Allocated once and never deleted, so it is not destroyed at exit.
    static AdapterClient* const client = new AdapterClient();
    return *client;
}

std::string AdapterClient::RequestTimeStamp()
{
    return FormatRequestTimeStamp(Clock().Now(), Clock().TimeZoneBiasMinutes());
}

bool AdapterClient::IsRunning(Needs needs) const
{
    const AdapterLinkOptions& options = m_channel.options();
    switch (needs) {
    case Needs::Nothing:
        return true;
    case Needs::Adapter:
        return options.AnyRunning({kAdapterAlias, kAdapter});
    case Needs::AdapterAndCnc:
        return options.AnyRunning({kAdapterAlias, kAdapter}) && options.AnyRunning({kCnc, kCncEditor});
    }
    return false;
}

std::optional<std::string> AdapterClient::Send(Needs needs, std::string_view id, json fields, Stamped stamped)
{
    if (!IsRunning(needs)) {
        RequestLog::Note(id, fields, RequestLog::Outcome::NotRunning, m_channel.kind());
        return std::nullopt;
    }
    json request = std::move(fields);
    // Fields that are not an object, such as null or an array, are dropped for an empty object so
    // the envelope keys can be set.
    if (!request.is_object()) {
        request = json::object();
    }
    request["ID"] = id;
    if (stamped == Stamped::Yes) {
        request["RequestTimeStamp"] = RequestTimeStamp();
    }
    std::string bytes;
    try {
        // The object is a sorted map, so keys come out in ascending byte
        // order; non-ASCII text stays raw UTF-8.
        bytes = request.dump();
    } catch (const json::exception& error) {
        // dump throws on text that is not valid UTF-8; the request is then neither sent nor
        // logged.
        WriteLinkError(error);
        return std::nullopt;
    }
    std::optional<std::string> reply = m_channel.Exchange(bytes);
    // Logs the full envelope, stamp included, whether or not a reply came.
    RequestLog::Note(
        id, request, reply ? RequestLog::Outcome::Answered : RequestLog::Outcome::NoReply, m_channel.kind());
    return reply;
}

bool AdapterClient::Request(Needs needs, std::string_view id, json fields, Stamped stamped,
    std::string_view replyId, const ReplyReader& read)
{
    const std::optional<std::string> text = Send(needs, id, std::move(fields), stamped);
    if (!text) {
        return false;
    }
    bool matched = false;
    try {
        // A mutable value on purpose: reading a missing key or index yields
        // null and fails as a type error, like every other mistyped field.
        json reply = json::parse(*text);
        // A different "ID" gives false without calling read; a missing or mistyped "ID" throws
        // from get and also gives false.
        if (reply["ID"].get<std::string>() == replyId) {
            matched = true;
            read(reply, *text);
        }
    } catch (const std::exception& error) {
        // An exception thrown by read leaves matched true, so the caller still sees success with
        // the fields read so far.
        WriteLinkError(error);
    }
    return matched;
}

bool AdapterClient::ResultRequest(Needs needs, std::string_view id, json fields, std::string_view replyId)
{
    bool result = false;
    // Stays false when the reply does not match or its "result" is not a boolean.
    Request(needs, id, std::move(fields), Stamped::Yes, replyId,
        [&](json& reply, const std::string&) { result = reply["result"].get<bool>(); });
    return result;
}

std::string AdapterClient::TextRequest(
    Needs needs, std::string_view id, json fields, Stamped stamped, std::string_view replyId)
{
    std::string result;
    Request(needs, id, std::move(fields), stamped, replyId,
        [&](json&, const std::string& text) { result = text; });
    return result;
}
