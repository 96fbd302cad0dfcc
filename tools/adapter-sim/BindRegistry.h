#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// The cloud accounts bound to the device and its administrator, as the cloud
// would keep them. Operations return a cloud error number, 0 on success.
class BindRegistry {
public:
    // Cloud error numbers the operator program knows.
    static constexpr int kOk = 0;
    static constexpr int kPasswordError = 24;
    static constexpr int kAccountMissing = 1011;
    static constexpr int kNoAuthority = 1111;
    static constexpr int kAccountNotBound = 1144;

    struct Account {
        std::string accountType; // "kdcloud" or "fabrio"
        std::string username;
        std::string names;
        std::string phone;
        std::string company;
    };

    // Starts with a set of plausible accounts, the first one administrator;
    // every account signs in with password.
    explicit BindRegistry(std::string password);

    const std::vector<Account>& Accounts() const { return accounts_; }
    const std::string& Admin() const { return admin_; }
    int CloudAccountCount() const;

    // The bind list page (1-based) of pageSize accounts, as reply fields:
    // "allnum", "kdcloudnum", "adminuser", "value". A page past the end is empty.
    nlohmann::json Page(int page, int pageSize) const;

    // The administrator object of the replies (empty texts when none is set).
    nlohmann::json AdminUser() const;

    // Makes account the administrator when it is bound and password is right.
    int SetAdmin(const std::string& account, const std::string& password);

    // Removes the administrator; account must be the administrator.
    int LogoutAdmin(const std::string& account, const std::string& password);

    // Releases account. With an administrator set, adminAccount and password
    // must be the administrator's; without one, password must be the
    // released account's own.
    int Unbind(const std::string& adminAccount, const std::string& password, const std::string& account);

    // Checks the password of a bound account.
    int Verify(const std::string& username, const std::string& password) const;

private:
    const Account* Find(const std::string& username) const;
    std::string UserType(const Account& account) const;

    std::vector<Account> accounts_;
    std::string admin_;
    std::string password_;
};
