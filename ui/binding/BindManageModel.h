#pragma once

#include "ui/binding/BindAccountRecord.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

class AdapterClient;

// The bound accounts and the administrator of the device as the bind
// management dialog shows them, a page of eight at a time, and the requests
// that change them. One model belongs to one bind management dialog, which
// hands it by pointer to its set-administrator and release dialogs.
//
// Every operation returns whether it succeeded. On failure errorNo() and
// message() hold the reply's "errorno" and "message", or -1 and an empty
// text when no usable reply came.
class BindManageModel {
public:
    static constexpr int kPageSize = 8;

    // `chinese` translates the account type "kdcloud" and the user types
    // "observer" and "admin" while replies are read.
    BindManageModel(AdapterClient& client, bool chinese);

    // Reads page `page` (from 1) of the bind list: its accounts, the number
    // of pages, the number of cloud accounts and the administrator. Fields of
    // the wrong type are skipped.
    bool LoadPage(int page);
    // Reads the administrator only; on failure no administrator is held.
    bool LoadAdmin();
    // Makes `account` the administrator (texts typed in the ANSI code page).
    bool SetAdmin(const std::string& account, const std::string& password);
    // Removes the administrator `account` with its password.
    bool LogoutAdmin(const std::string& account, const std::string& password);
    // Releases `account`, authorised by the administrator held (none: an
    // empty administrator) and `password`.
    bool Unbind(const std::string& password, const std::string& account);
    void SelectForRelease(const BindAccountRecord& record) { m_selected = record; }

    int Page() const { return m_page; }
    void SetPage(int page) { m_page = page; }
    int PageCount() const { return m_pageCount; }
    const std::vector<BindAccountRecord>& Accounts() const { return m_accounts; }
    const BindAccountRecord& Admin() const { return m_admin; }
    // True when an administrator is set (its user name is not empty).
    bool HasAdmin() const { return !m_admin.username.empty(); }
    const BindAccountRecord& Selected() const { return m_selected; }
    int CloudAccounts() const { return m_cloudAccounts; }
    int ErrorNo() const { return m_errorNo; }
    const std::string& Message() const { return m_message; }
    const std::string& LastReply() const { return m_lastReply; }

    // Returns the text that tells the operator why the last operation failed,
    // in code page 936: the row `noReplyRow` when no reply came, else the
    // cloud error text of errorNo(), or the row `unknownRow` when the number
    // has none (a row of -1 gives an empty text).
    std::string FailureText(int noReplyRow, int unknownRow, bool english) const;

private:
    void ResetReply();
    bool ReadPage(const std::string& text);
    // Keeps the result of a bind operation's errorno and message.
    bool Finish(bool success, const std::string& message, int errorno);
    BindAccountRecord ReadRecord(const nlohmann::json& object) const;

    AdapterClient& m_client;
    bool m_chinese;
    int m_page = 1;
    std::string m_lastReply;
    std::vector<BindAccountRecord> m_accounts;
    int m_pageCount = 1;
    BindAccountRecord m_admin;
    BindAccountRecord m_selected;
    std::string m_message;
    int m_errorNo = -1;
    int m_cloudAccounts = 0;
};
