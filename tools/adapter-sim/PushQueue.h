#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

// Notices waiting to be pushed to the operator program's listener, handed
// from the request thread to the push thread.
class PushQueue {
public:
    // Notices beyond this many waiting ones push out the oldest, so that an
    // absent listener cannot make the queue grow without end.
    static constexpr size_t kCapacity = 64;

    // A disabled queue drops everything it is given.
    explicit PushQueue(bool enabled = true);

    void Push(nlohmann::json notice);

    // Waits up to timeout for a notice; nothing when none came or the queue
    // was closed.
    std::optional<nlohmann::json> Pop(std::chrono::milliseconds timeout);

    // Wakes every waiter; later pops return at once.
    void Close();

    size_t Size() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<nlohmann::json> notices_;
    bool enabled_;
    bool closed_ = false;
};
