/*
 * Turns a bind list or administrator reply into a BindListReply. Parse reads the status fields
 * first and returns early on a failed result. It then reads the optional counts, the administrator
 * object and each object of the "value" array, which ReadEntry converts to ANSI texts. Any
 * exception, from the parser or from ToInt32 on a mistyped count, goes to WriteLinkError, and the
 * partly filled reply is returned.
 */
#include "link/BindListReply.h"

#include "link/JsonNumber.h"
#include "link/JsonText.h"
#include "link/LinkErrorOutput.h"
#include "platform/TextEncoding.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

BindListEntry ReadEntry(const json& item, bool chineseDisplay)
{
    BindListEntry entry;
    // The equality test never matches a missing key or a value that is not the text "kdcloud", so
    // the label stays empty then.
    if (const auto type = item.find("accounttype"); type != item.end() && *type == "kdcloud") {
        entry.accountTypeText = Utf8ToAnsi("铿朵云账号");
    }
    entry.username = AnsiTextOf(item, "username");
    entry.names = AnsiTextOf(item, "names");
    entry.phone = AnsiTextOf(item, "phone");
    entry.usertype = AnsiTextOf(item, "usertype");
    // Only these two exact roles are translated; any other role, such as "operator", is kept as
    // sent.
    if (chineseDisplay && entry.usertype == "observer") {
        entry.usertype = Utf8ToAnsi("观察员");
    } else if (chineseDisplay && entry.usertype == "admin") {
        entry.usertype = Utf8ToAnsi("管理员");
    }
    entry.company = AnsiTextOf(item, "company");
    return entry;
}

} // namespace

BindListReply BindListReply::Parse(const std::string& text, bool chineseDisplay)
{
    BindListReply reply;
    try {
        const json root = json::parse(text);
        if (!root.is_object()) {
            // Thrown so that the catch below reports a non-object root like any parse error; the
            // reply keeps its defaults.
            throw json::type_error::create(302, "a bind reply must be an object", &root);
        }
        if (const auto result = root.find("result"); result != root.end() && result->is_string()) {
            reply.result = result->get<std::string>();
        }
        if (const auto message = root.find("message"); message != root.end() && message->is_string()) {
            reply.message = message->get<std::string>();
        }
        // A float without a fraction is accepted, so 1011.0 gives 1011; a text or 2.5 leaves
        // errorno at -1.
        if (const auto errorno = root.find("errorno"); errorno != root.end() && IsIntegralNumber(*errorno)) {
            reply.errorno = ToInt32(*errorno);
        }
        // A failed reply is not read further, so its counts stay 0 and its admin and entries stay
        // empty.
        if (reply.result == "fail") {
            return reply;
        }
        // An administrator reply has no counts; a count of another type is
        // an error.
        if (root.contains("allnum")) {
            reply.allnum = ToInt32(root.at("allnum"));
        }
        if (root.contains("kdcloudnum")) {
            reply.kdcloudnum = ToInt32(root.at("kdcloudnum"));
        }
        if (const auto admin = root.find("adminuser"); admin != root.end() && admin->is_object()) {
            reply.admin.username = AnsiTextOf(*admin, "username");
            reply.admin.names = AnsiTextOf(*admin, "names");
            reply.admin.phone = AnsiTextOf(*admin, "phone");
            reply.admin.usertype = AnsiTextOf(*admin, "usertype");
        }
        if (const auto list = root.find("value"); list != root.end() && list->is_array()) {
            for (const json& item : *list) {
                // Array items that are not objects are skipped without an error.
                if (item.is_object()) {
                    reply.entries.push_back(ReadEntry(item, chineseDisplay));
                }
            }
        }
    } catch (const std::exception& error) {
        WriteLinkError(error);
    }
    return reply;
}
