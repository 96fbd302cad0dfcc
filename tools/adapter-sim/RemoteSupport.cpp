/*
 * Simulates the support plug-in's code, password and service state from a seeded generator and a
 * start time; every time comes in as an argument. Status and ConnectionCount depend only on now
 * and the stored fields. UpdatePassword is the only way back to running after Stop.
 */
#include "tools/adapter-sim/RemoteSupport.h"

#include <algorithm>
#include <cctype>
#include <random>

RemoteSupport::RemoteSupport(uint64_t seed, TimePoint start)
    : random_(seed)
    , startedAt_(start)
{
    // The code is drawn before the password, so both come from one seeded sequence in a fixed
    // order.
    NewFastCode();
    std::uniform_int_distribution<int> digit(0, 9);
    password_.assign(4, '0');
    for (char& c : password_) {
        c = static_cast<char>('0' + digit(random_));
    }
}

void RemoteSupport::NewFastCode()
{
    std::uniform_int_distribution<int> digit(0, 9);
    // The first character names the relay region; the operator sees the rest.
    fastCode_.assign(10, 'k');
    for (size_t i = 1; i < fastCode_.size(); ++i) {
        fastCode_[i] = static_cast<char>('0' + digit(random_));
    }
}

int RemoteSupport::Status(TimePoint now) const
{
    if (!running_) {
        return kOffline;
    }
    // With kLoginTime of 3 s, a start at t reports logging in for now in [t, t+3 s) and online
    // afterwards.
    return now - startedAt_ < kLoginTime ? kLoggingIn : kOnline;
}

int RemoteSupport::ConnectionCount(TimePoint now) const
{
    if (!running_) {
        return 0;
    }
    // This is the epoch minute modulo 5. For example, minute 12 gives 2 and so one connection,
    // while minute 13 gives 3 and none.
    auto minute = std::chrono::duration_cast<std::chrono::minutes>(now.time_since_epoch()).count() % 5;
    return minute == 1 || minute == 2 ? 1 : 0;
}

bool RemoteSupport::UpdatePassword(const std::string& password, TimePoint now)
{
    // Characters are cast to unsigned char because isalnum needs a non-negative value; bytes that
    // are not alphanumeric in the current locale are rejected.
    bool valid = !password.empty() && password.size() <= 16
        && std::all_of(password.begin(), password.end(), [](unsigned char c) { return std::isalnum(c); });
    if (!valid) {
        return false;
    }
    password_ = password;
    // A running plug-in keeps its code and start time, so a password change while running does not
    // re-enter logging in.
    if (!running_) {
        NewFastCode();
        startedAt_ = now;
    }
    running_ = true;
    return true;
}
