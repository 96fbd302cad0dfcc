#pragma once

#include <chrono>
#include <cstdint>
#include <random>
#include <string>

// The remote-support plug-in the adapter hosts: its support code and
// password, whether it runs, and the technicians connected through it.
class RemoteSupport {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // Service states: 0 offline, 1 online, 2 logging in, 3 reconnecting.
    static constexpr int kOffline = 0;
    static constexpr int kOnline = 1;
    static constexpr int kLoggingIn = 2;

    // How long the plug-in logs in after it starts.
    static constexpr std::chrono::seconds kLoginTime {3};

    // Runs from start with a support code and password drawn from seed.
    RemoteSupport(uint64_t seed, TimePoint start);

    bool Running() const { return running_; }
    int Status(TimePoint now) const;
    const std::string& FastCode() const { return fastCode_; }
    const std::string& Password() const { return password_; }

    // Technicians connected: while running, one during the second and third
    // minute of every five, none otherwise.
    int ConnectionCount(TimePoint now) const;

    // Sets a new password (1 to 16 letters or digits) and (re)starts the
    // plug-in; a stopped plug-in starts a new session with a new support
    // code. Returns false, changing nothing, for any other text.
    bool UpdatePassword(const std::string& password, TimePoint now);

    void Stop() { running_ = false; }

private:
    // Draws a new support code: a region mark and nine digits.
    void NewFastCode();

    std::mt19937_64 random_;
    std::string fastCode_;
    std::string password_;
    bool running_ = true;
    TimePoint startedAt_;
};
