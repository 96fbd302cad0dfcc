#pragma once

#include <chrono>
#include <cstddef>

class AdapterState;
class PushQueue;

// Produces the notices the adapter pushes on its own now and then: cloud
// announcements (with and without a link), download results (succeeded and
// failed) and the remote-support service state, one per interval in turn.
class PushScheduler {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // The number of notices in one round of the rotation.
    static constexpr size_t kRoundLength = 5;

    // The first notice is due one interval after start.
    PushScheduler(std::chrono::milliseconds interval, TimePoint start);

    // Queues every notice due by now (at most one round, however long the
    // pause was) and returns how many.
    size_t Tick(TimePoint now, const AdapterState& state, PushQueue& queue);

private:
    std::chrono::milliseconds interval_;
    TimePoint next_;
    size_t step_ = 0;
    size_t announcement_ = 0;
    size_t download_ = 0;
};
