#include "platform/Clock.h"

#include <chrono>
#include <ctime>

namespace {

std::shared_ptr<IClock>& InstalledClock()
{
    static std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
    return clock;
}

} // namespace

uint32_t SystemClock::TickCount() const
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<uint32_t>(ms);
}

LocalTime SystemClock::Now() const
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm {};
    localtime_r(&seconds, &tm);
    return LocalTime {
        tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms)};
}

int64_t SystemClock::UnixTime() const
{
    return static_cast<int64_t>(std::time(nullptr));
}

int SystemClock::TimeZoneBiasMinutes() const
{
    // The standard (non-daylight) offset: tm_gmtoff of a January date in the
    // northern hemisphere may be daylight time in the southern one, so take
    // the smaller of January and July as the standard offset east of UTC.
    std::time_t now = std::time(nullptr);
    std::tm tm {};
    localtime_r(&now, &tm);
    auto offsetAt = [&](int month) {
        std::tm probe {};
        probe.tm_year = tm.tm_year;
        probe.tm_mon = month;
        probe.tm_mday = 1;
        probe.tm_hour = 12;
        probe.tm_isdst = -1;
        std::time_t t = mktime(&probe);
        std::tm local {};
        localtime_r(&t, &local);
        return local.tm_gmtoff;
    };
    const long january = offsetAt(0);
    const long july = offsetAt(6);
    const long standardEast = january < july ? january : july;
    return static_cast<int>(-standardEast / 60);
}

IClock& Clock()
{
    return *InstalledClock();
}

void SetClock(std::shared_ptr<IClock> clock)
{
    InstalledClock() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}
