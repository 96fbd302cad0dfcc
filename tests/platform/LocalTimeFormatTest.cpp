/*
 * Checks that FormatLocalTime renders Unix seconds as local date and time under the TZ setting in
 * effect. A moment the calendar conversion cannot hold gives empty text. ZoneScope sets TZ for one
 * case, then puts back the earlier value or unsets it, calling tzset each time so the C library
 * rereads the zone.
 */
#include "platform/LocalTimeFormat.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Sets the process's time zone for one test and restores it afterwards.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone)
    {
        // A null from getenv means TZ was unset, and the destructor must unset it again rather
        // than store an empty value.
        if (const char* old = std::getenv("TZ")) {
            m_old = old;
            m_hadOld = true;
        }
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneScope()
    {
        if (m_hadOld) {
            ::setenv("TZ", m_old.c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    std::string m_old;
    bool m_hadOld = false;
};

} // namespace

TEST(LocalTimeFormat, FormatsInTheLocalZone)
{
    struct Case {
        const char* zone;
        int64_t seconds;
        const char* text;
    };
    const Case cases[] = {
        {"UTC0", 0, "1970-01-01T00:00:00"}, {"CST-8", 0, "1970-01-01T08:00:00"},
        {"CST-8", 1709600822, "2024-03-05T09:07:02"}, {"EST5", 1709600822, "2024-03-04T20:07:02"},
        {"UTC0", 4102444799, "2099-12-31T23:59:59"}, // past 2038: needs the 64-bit time
    };
    for (const Case& c : cases) {
        // The scope lives for one loop pass, so each case runs under its own zone and the next one
        // starts from the restored setting.
        ZoneScope zone(c.zone);
        EXPECT_EQ(FormatLocalTime(c.seconds), c.text) << c.zone << ' ' << c.seconds;
    }
}

TEST(LocalTimeFormat, UnrepresentableMomentGivesEmptyText)
{
    ZoneScope zone("UTC0");
    // The largest int64_t second lies in a year far past what the int year field of struct tm can
    // hold.
    EXPECT_EQ(FormatLocalTime(std::numeric_limits<int64_t>::max()), "");
}
