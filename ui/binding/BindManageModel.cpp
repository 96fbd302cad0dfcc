/*
 * Keeps the bound accounts, the administrator and the last error for the bind management dialogs,
 * filled from the JSON replies of AdapterClient requests. LoadPage and LoadAdmin parse replies
 * into BindAccountRecord values in the ANSI code page. SetAdmin, LogoutAdmin and Unbind convert
 * typed text to UTF-8 and pass the outcome through Finish, which keeps errorno and message for
 * FailureText. Unbind authorises with the administrator held, so LoadAdmin or LoadPage must run
 * before it.
 */
#include "ui/binding/BindManageModel.h"

#include "link/AdapterClient.h"
#include "link/JsonText.h"
#include "platform/TextEncoding.h"
#include "ui/framework/CloudErrorText.h"
#include "ui/framework/UiText.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

using nlohmann::json;

namespace {

// Returns a number member clamped to 32 bits, or `otherwise` when it is
// missing or not a number.
int64_t NumberOf(const json& object, const char* key, int64_t otherwise)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number()) {
        return otherwise;
    }
    // Clamping comes before rounding up. For example, 2.3 gives 3, -2.7 gives -2, and 5e9 gives
    // 2147483647.
    const double value = found->get<double>();
    // Without this check, fmin would drop the NaN and return the largest value.
    if (std::isnan(value)) {
        return otherwise;
    }
    constexpr double kLargest = std::numeric_limits<int32_t>::max();
    constexpr double kSmallest = std::numeric_limits<int32_t>::min();
    return static_cast<int64_t>(std::ceil(std::fmax(kSmallest, std::fmin(kLargest, value))));
}

std::optional<json> ParseObject(const std::string& text)
{
    // Parses without exceptions, so invalid text yields a discarded value. Arrays and scalars are
    // rejected as well.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        return std::nullopt;
    }
    return root;
}

} // namespace

BindManageModel::BindManageModel(AdapterClient& client, bool chinese)
    : m_client(client)
    , m_chinese(chinese)
{
}

void BindManageModel::ResetReply()
{
    // The administrator and the selection are cleared too, so a page reply without "adminuser"
    // leaves no administrator. m_page and m_cloudAccounts are kept.
    m_lastReply.clear();
    m_pageCount = 1;
    m_accounts.clear();
    m_errorNo = -1;
    m_message.clear();
    m_admin = {};
    m_selected = {};
}

bool BindManageModel::LoadPage(int page)
{
    ResetReply();
    m_lastReply = m_client.CLIENT_REQ_BINDLIST(page, kPageSize);
    return ReadPage(m_lastReply);
}

bool BindManageModel::ReadPage(const std::string& text)
{
    const std::optional<json> root = ParseObject(text);
    if (!root) {
        return false;
    }
    // Only the string "fail" marks a failure. A missing or different "result" is read as success.
    if (const auto result = root->find("result"); result != root->end() && *result == "fail") {
        m_message = AnsiTextOf(*root, "message");
        m_errorNo = static_cast<int>(NumberOf(*root, "errorno", -1));
        return false;
    }
    const int64_t all = NumberOf(*root, "allnum", -1);
    // The page count rounds up. An allnum of 17 gives 2 + 1 = 3 pages, and 16 gives 2. A missing
    // or zero count keeps the 1 set by ResetReply.
    if (all > 0) {
        m_pageCount = static_cast<int>(all / kPageSize + (all % kPageSize != 0 ? 1 : 0));
    }
    // A missing count keeps the value from the previous reply.
    m_cloudAccounts = static_cast<int>(NumberOf(*root, "kdcloudnum", m_cloudAccounts));
    if (const auto admin = root->find("adminuser"); admin != root->end() && admin->is_object()) {
        m_admin = ReadRecord(*admin);
        // The administrator is shown without an account type or company.
        m_admin.accountType.clear();
        m_admin.company.clear();
    }
    if (const auto list = root->find("value"); list != root->end() && list->is_array()) {
        for (const json& item : *list) {
            // Items that are not objects are skipped, so Accounts() may be shorter than the
            // reply's list.
            if (item.is_object()) {
                m_accounts.push_back(ReadRecord(item));
            }
        }
    }
    return true;
}

BindAccountRecord BindManageModel::ReadRecord(const json& object) const
{
    BindAccountRecord record {AnsiTextOf(object, "accounttype"), AnsiTextOf(object, "username"),
        AnsiTextOf(object, "names"), AnsiTextOf(object, "phone"), AnsiTextOf(object, "usertype"),
        AnsiTextOf(object, "company")};
    if (m_chinese) {
        // Only exact matches are translated; any other value is kept as received.
        if (record.accountType == "kdcloud") {
            record.accountType = Utf8ToAnsi("铿朵云账号");
        }
        if (record.usertype == "observer") {
            record.usertype = Utf8ToAnsi("观察员");
        } else if (record.usertype == "admin") {
            record.usertype = Utf8ToAnsi("管理员");
        }
    }
    return record;
}

bool BindManageModel::LoadAdmin()
{
    // Cleared first, so that any failing step leaves HasAdmin() false and errorNo -1, which
    // FailureText reads as no reply.
    m_admin = {};
    m_errorNo = -1;
    m_message.clear();
    std::string text;
    if (!m_client.CLIENT_REQ_ADMININFO(text)) {
        return false;
    }
    const std::optional<json> root = ParseObject(text);
    if (!root) {
        return false;
    }
    // A reply without "adminuser" still counts as success, with no administrator held.
    if (const auto admin = root->find("adminuser"); admin != root->end() && admin->is_object()) {
        m_admin.username = AnsiTextOf(*admin, "username");
        m_admin.names = AnsiTextOf(*admin, "names");
        m_admin.phone = AnsiTextOf(*admin, "phone");
        m_admin.usertype = AnsiTextOf(*admin, "usertype");
    }
    return true;
}

// The names the model holds came from replies and are turned back into the
// UTF-8 they arrived in; typed texts are converted the same way, so that no
// request carries text in the code page.
bool BindManageModel::SetAdmin(const std::string& account, const std::string& password)
{
    std::string message;
    int errorno = -1;
    const bool success
        = m_client.CLIENT_REQ_SETBIND(AnsiToUtf8(account), AnsiToUtf8(password), message, errorno);
    return Finish(success, message, errorno);
}

bool BindManageModel::LogoutAdmin(const std::string& account, const std::string& password)
{
    std::string message;
    int errorno = -1;
    const bool success
        = m_client.CLIENT_REQ_LOGOUTBIND(AnsiToUtf8(account), AnsiToUtf8(password), message, errorno);
    return Finish(success, message, errorno);
}

bool BindManageModel::Unbind(const std::string& password, const std::string& account)
{
    std::string message;
    int errorno = -1;
    // The administrator name comes from the model, not from the caller, so it is whatever the last
    // LoadAdmin or LoadPage found.
    const bool success = m_client.CLIENT_REQ_UNBIND(
        AnsiToUtf8(m_admin.username), AnsiToUtf8(password), AnsiToUtf8(account), message, errorno);
    return Finish(success, message, errorno);
}

bool BindManageModel::Finish(bool success, const std::string& message, int errorno)
{
    // The reply's message arrives in UTF-8 and is kept in the code page for display.
    m_message = Utf8ToAnsi(message);
    m_errorNo = errorno;
    return success;
}

std::string BindManageModel::FailureText(int noReplyRow, int unknownRow, bool english) const
{
    // Every operation starts errorno at -1, so -1 means no reply supplied a number.
    if (m_errorNo == -1) {
        return UiText::Get(noReplyRow, english);
    }
    const std::string& text = CloudErrorText(m_errorNo, english);
    // For example, an errorno with no cloud text and unknownRow -1 gives an empty text; with a
    // real unknownRow it gives that row.
    if (!text.empty() || unknownRow < 0) {
        return text;
    }
    return UiText::Get(unknownRow, english);
}
