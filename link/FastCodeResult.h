#pragma once

#include <string>

// The remote-support plug-in's session code as the adapter reports it.
struct FastCodeResult {
    int status = -1;
    std::string key;
    std::string fastcode;
};
