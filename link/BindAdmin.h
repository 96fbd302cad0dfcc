#pragma once

#include <string>

// The administrator named in a bind list or administrator reply. Texts are in
// the ANSI code page.
struct BindAdmin {
    std::string username;
    std::string names;
    std::string phone;
    std::string usertype;
};
