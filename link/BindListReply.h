#pragma once

#include "link/BindAdmin.h"
#include "link/BindListEntry.h"

#include <string>
#include <vector>

// The bind list model's reading of a CLIENT_REQ_BINDLIST or
// CLIENT_REQ_ADMININFO reply.
struct BindListReply {
    std::string result;
    std::string message;
    int errorno = -1;
    int allnum = 0;
    int kdcloudnum = 0;
    BindAdmin admin;
    std::vector<BindListEntry> entries;

    // Reads a reply text. A "result" of "fail" stops after result, message
    // and errorno. With `chineseDisplay` the roles "observer" and "admin" are
    // replaced by their Chinese names. A malformed text or a mistyped count
    // writes the error to standard output and returns what was read before.
    static BindListReply Parse(const std::string& text, bool chineseDisplay);
};
