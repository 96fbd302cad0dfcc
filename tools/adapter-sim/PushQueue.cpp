/*
 * Thread-safe bounded queue: Push appends under the mutex and wakes one waiter, Pop waits on the
 * condition variable for a notice, and Close ends all waiting for good.
 */
#include "tools/adapter-sim/PushQueue.h"

PushQueue::PushQueue(bool enabled)
    : enabled_(enabled)
{
}

void PushQueue::Push(nlohmann::json notice)
{
    if (!enabled_) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        if (closed_) {
            return;
        }
        // At capacity the oldest notice is dropped, so with 64 waiting the next push discards the
        // front one.
        if (notices_.size() >= kCapacity) {
            notices_.pop_front();
        }
        notices_.push_back(std::move(notice));
    }
    // The notification comes after the lock is released, so the woken thread does not block at
    // once on the mutex.
    ready_.notify_one();
}

std::optional<nlohmann::json> PushQueue::Pop(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    ready_.wait_for(lock, timeout, [&] { return closed_ || !notices_.empty(); });
    // Once the queue is closed, Pop returns nothing even when notices remain, so leftovers are
    // abandoned.
    if (closed_ || notices_.empty()) {
        return std::nullopt;
    }
    nlohmann::json notice = std::move(notices_.front());
    notices_.pop_front();
    return notice;
}

void PushQueue::Close()
{
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
    }
    ready_.notify_all();
}

size_t PushQueue::Size() const
{
    std::lock_guard lock(mutex_);
    return notices_.size();
}
