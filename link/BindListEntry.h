#pragma once

#include <string>

// One account bound to the device. Texts are in the ANSI code page.
struct BindListEntry {
    // "铿朵云账号" (ANSI) for a KdCloud account, otherwise empty.
    std::string accountTypeText;
    std::string username;
    std::string names;
    std::string phone;
    // The account's role; in Chinese display "observer" and "admin" are given
    // their Chinese names.
    std::string usertype;
    std::string company;
};
