/*
 * A test clock whose values change only through its setters and Advance; the local time is kept
 * under a mutex and the other values in atomics.
 */
#include "platform/ManualClock.h"

ManualClock::ManualClock(const LocalTime& now, int biasMinutes)
    : m_bias(biasMinutes)
    , m_now(now)
{
}

LocalTime ManualClock::Now() const
{
    std::lock_guard lock(m_mutex);
    return m_now;
}

void ManualClock::SetNow(const LocalTime& now)
{
    std::lock_guard lock(m_mutex);
    m_now = now;
}

void ManualClock::Advance(uint32_t milliseconds)
{
    m_tick += milliseconds;
    std::lock_guard lock(m_mutex);
    // Leftover milliseconds carry over between calls: two calls of Advance(600) add one second and
    // leave 200 ms carried.
    m_carriedMilliseconds += milliseconds;
    m_unixTime += m_carriedMilliseconds / 1000;
    m_carriedMilliseconds %= 1000;
}
