#pragma once

#include "platform/Clock.h"

#include <atomic>
#include <mutex>

// A clock that only moves when told to. Tests install it with SetClock to
// check gates, countdowns and time stamps without waiting.
class ManualClock final : public IClock {
public:
    ManualClock() = default;
    explicit ManualClock(const LocalTime& now, int biasMinutes = 0);

    uint32_t TickCount() const override { return m_tick.load(); }
    LocalTime Now() const override;
    int64_t UnixTime() const override { return m_unixTime.load(); }
    int TimeZoneBiasMinutes() const override { return m_bias.load(); }

    void SetTickCount(uint32_t tick) { m_tick = tick; }
    void SetNow(const LocalTime& now);
    void SetUnixTime(int64_t seconds) { m_unixTime = seconds; }
    void SetTimeZoneBias(int minutes) { m_bias = minutes; }

    // Moves the tick count and the unix time forward; the local time is left
    // as set.
    void Advance(uint32_t milliseconds);

private:
    std::atomic<uint32_t> m_tick {0};
    std::atomic<int64_t> m_unixTime {0};
    std::atomic<int> m_bias {0};
    mutable std::mutex m_mutex;
    LocalTime m_now;
    uint32_t m_carriedMilliseconds = 0;
};
