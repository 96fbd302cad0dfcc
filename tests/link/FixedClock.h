#pragma once

#include "platform/Clock.h"

#include <memory>

// A clock standing still at a chosen local time and zone, installed for the
// lifetime of the object.
class FixedClock final : public IClock {
public:
    FixedClock(const LocalTime& now, int biasMinutes)
        : m_now(now)
        , m_bias(biasMinutes)
    {
    }

    uint32_t TickCount() const override { return 0; }
    LocalTime Now() const override { return m_now; }
    int64_t UnixTime() const override { return 0; }
    int TimeZoneBiasMinutes() const override { return m_bias; }

private:
    LocalTime m_now;
    int m_bias;
};

// Installs a FixedClock and restores the system clock on destruction.
class ScopedClock {
public:
    ScopedClock(const LocalTime& now, int biasMinutes)
    {
        SetClock(std::make_shared<FixedClock>(now, biasMinutes));
    }
    ~ScopedClock() { SetClock(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};
