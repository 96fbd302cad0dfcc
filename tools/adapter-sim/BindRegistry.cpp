/*
 * Keeps an in-memory list of bound accounts and the username of the administrator, and answers
 * with the cloud error numbers declared in the header. The constructor fills the list with fixed
 * sample accounts and makes the first one administrator. SetAdmin, LogoutAdmin and Unbind then
 * change admin_ and the list, while Page and AdminUser turn the current state into reply fields.
 * All accounts share the one password_ given at construction.
 */
#include "tools/adapter-sim/BindRegistry.h"

#include <algorithm>

BindRegistry::BindRegistry(std::string password)
    : password_(std::move(password))
{
    static const char* const kNames[] = {"张伟", "王芳", "李娜", "刘洋", "陈杰", "Anna Berg", "杨帆", "赵敏",
        "黄磊", "周婷", "吴刚", "Mark Olsen", "徐静", "孙浩", "马丽", "朱峰", "胡军", "郭霞", "林涛"};
    static const char* const kCompanies[] = {"铿朵精密机械", "Kd Tooling GmbH", "华东数控服务"};
    int index = 0;
    for (const char* name : kNames) {
        Account account;
        // Every fifth account (index 4, 9, 14) is "fabrio", so the sample list has 3 of those and
        // 16 "kdcloud". Usernames append 4000 + index to a fixed prefix, so index 3 ends in
        // "4003", and the phone number repeats the username.
        account.accountType = index % 5 == 4 ? "fabrio" : "kdcloud";
        account.username = "1380013" + std::to_string(4000 + index);
        account.names = name;
        account.phone = account.username;
        account.company = kCompanies[index % 3];
        accounts_.push_back(account);
        ++index;
    }
    admin_ = accounts_.front().username;
}

int BindRegistry::CloudAccountCount() const
{
    return static_cast<int>(std::count_if(accounts_.begin(), accounts_.end(),
        [](const Account& account) { return account.accountType == "kdcloud"; }));
}

std::string BindRegistry::UserType(const Account& account) const
{
    return account.username == admin_ ? "admin" : "observer";
}

nlohmann::json BindRegistry::Page(int page, int pageSize) const
{
    nlohmann::json value = nlohmann::json::array();
    if (page >= 1 && pageSize >= 1) {
        // Page 3 with pageSize 5 takes indices 10 to 14. A start at or past the end leaves value
        // empty, while allnum and kdcloudnum still describe the whole list.
        size_t first = static_cast<size_t>(page - 1) * static_cast<size_t>(pageSize);
        for (size_t i = first; i < accounts_.size() && i < first + static_cast<size_t>(pageSize); ++i) {
            const Account& account = accounts_[i];
            value.push_back({{"accounttype", account.accountType}, {"username", account.username},
                {"names", account.names}, {"phone", account.phone}, {"usertype", UserType(account)},
                {"company", account.company}});
        }
    }
    return {{"allnum", accounts_.size()}, {"kdcloudnum", CloudAccountCount()}, {"adminuser", AdminUser()},
        {"value", value}};
}

nlohmann::json BindRegistry::AdminUser() const
{
    const Account* admin = Find(admin_);
    if (!admin) {
        return {{"username", ""}, {"names", ""}, {"phone", ""}, {"usertype", ""}};
    }
    return {{"username", admin->username}, {"names", admin->names}, {"phone", admin->phone},
        {"usertype", "admin"}};
}

const BindRegistry::Account* BindRegistry::Find(const std::string& username) const
{
    if (username.empty()) {
        // An empty name never matches, so AdminUser reports no administrator once admin_ is
        // cleared.
        return nullptr;
    }
    auto found = std::find_if(accounts_.begin(), accounts_.end(),
        [&](const Account& account) { return account.username == username; });
    return found == accounts_.end() ? nullptr : &*found;
}

int BindRegistry::SetAdmin(const std::string& account, const std::string& password)
{
    // A missing account is reported before a wrong password, and any bound account may replace the
    // current administrator.
    if (!Find(account)) {
        return kAccountMissing;
    }
    if (password != password_) {
        return kPasswordError;
    }
    admin_ = account;
    return kOk;
}

int BindRegistry::LogoutAdmin(const std::string& account, const std::string& password)
{
    // With no administrator set there is nothing to log out, so every caller gets kNoAuthority.
    if (admin_.empty() || account != admin_) {
        return kNoAuthority;
    }
    if (password != password_) {
        return kPasswordError;
    }
    admin_.clear();
    return kOk;
}

int BindRegistry::Unbind(
    const std::string& adminAccount, const std::string& password, const std::string& account)
{
    // The authority check applies only while an administrator is set; without one, any caller goes
    // on to the account and password checks.
    if (!admin_.empty() && adminAccount != admin_) {
        return kNoAuthority;
    }
    if (!Find(account)) {
        return kAccountNotBound;
    }
    if (password != password_) {
        return kPasswordError;
    }
    accounts_.erase(std::find_if(
        accounts_.begin(), accounts_.end(), [&](const Account& bound) { return bound.username == account; }));
    // Releasing the administrator's own account also clears admin_, so AdminUser then reports
    // empty texts.
    if (account == admin_) {
        admin_.clear();
    }
    return kOk;
}

int BindRegistry::Verify(const std::string& username, const std::string& password) const
{
    if (!Find(username)) {
        return kAccountMissing;
    }
    return password == password_ ? kOk : kPasswordError;
}
