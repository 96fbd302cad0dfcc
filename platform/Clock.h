#pragma once

#include <cstdint>
#include <memory>

// Local wall-clock time broken into calendar fields, as the system reports it.
struct LocalTime {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1; // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

// The one source of time for the whole program. Tests replace it so that
// gates, countdowns and time stamps can be checked without waiting.
class IClock {
public:
    virtual ~IClock() = default;

    // Milliseconds since an arbitrary start, wrapping like a 32-bit tick count.
    virtual uint32_t TickCount() const = 0;

    // The current local time.
    virtual LocalTime Now() const = 0;

    // Seconds since 1970-01-01 UTC.
    virtual int64_t UnixTime() const = 0;

    // Minutes to add to local time to get UTC (negative east of UTC), without
    // any daylight-saving part.
    virtual int TimeZoneBiasMinutes() const = 0;
};

// The real system clock.
class SystemClock final : public IClock {
public:
    uint32_t TickCount() const override;
    LocalTime Now() const override;
    int64_t UnixTime() const override;
    int TimeZoneBiasMinutes() const override;
};

// Returns the clock in use; the system clock unless a test installed another.
IClock& Clock();

// Installs a clock for the rest of the process (tests); null restores the
// system clock. Not thread-safe: install before any thread reads the clock.
void SetClock(std::shared_ptr<IClock> clock);
