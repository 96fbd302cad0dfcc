#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// Where and how an AdapterClient reaches the adapter. The defaults are the
// production values; tests point the client at a fake adapter on another
// endpoint, shorten the receive time-out and decide which processes "run".
struct AdapterLinkOptions {
    // Answers whether a process with the given executable name runs.
    using ProcessCheck = std::function<bool(std::string_view executableName)>;

    static constexpr const char* kDefaultEndpoint = "tcp://localhost:9026";
    static constexpr int kDefaultReceiveTimeoutMs = 10000;

    std::string endpoint = kDefaultEndpoint;
    int receiveTimeoutMs = kDefaultReceiveTimeoutMs;
    // Empty means: look the process up in /proc (FindProcessId).
    ProcessCheck processCheck;

    // Returns whether `executableName` runs, through processCheck when set.
    bool IsRunning(std::string_view executableName) const;

    // Returns whether any of `executableNames` runs, asking in the given
    // order; without processCheck one look at /proc answers for all.
    bool AnyRunning(std::initializer_list<std::string_view> executableNames) const;
};
