#pragma once

#include <string>

// One account bound to the device, as the bind management dialog shows it.
// Texts are in the ANSI code page.
struct BindAccountRecord {
    std::string accountType;
    std::string username;
    std::string names;
    std::string phone;
    std::string usertype;
    std::string company;
};
