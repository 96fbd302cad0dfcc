#pragma once

#include <optional>
#include <string>
#include <string_view>

// One pushed message of the remote-support plug-in ("SUNSERVICE_PUB_MSG"):
// the command, the support code and password it carries, and the service
// state. Fields that are missing or of another type read as empty (texts) or
// absent (the state).
struct SupportNotice {
    static constexpr const char* kId = "SUNSERVICE_PUB_MSG";

    std::string command; // "cmd"
    std::string fastcode;
    std::string password;
    std::optional<int> status;

    // Returns the notice in `message`, or nothing when the message is not a
    // JSON object with the plug-in's "ID". Never throws.
    static std::optional<SupportNotice> Parse(std::string_view message);

    // Whether the command tells that the plug-in started or stopped, with a
    // new code and password.
    bool IsPluginChange() const { return command == "plugin_started" || command == "plugin_stoped"; }

    // The acknowledgement of a handled notice.
    static std::string Acknowledgement();
};
