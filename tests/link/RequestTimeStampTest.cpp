/*
 * Checks the request time stamp text: local time with seven fractional digits and a zone offset
 * built from the bias. The second test shows AdapterClient::RequestTimeStamp reading the clock
 * installed by ScopedClock.
 */
#include "link/RequestTimeStamp.h"

#include "FixedClock.h"
#include "link/AdapterClient.h"

#include <gtest/gtest.h>

namespace {

const LocalTime kMorning {2024, 3, 5, 9, 7, 2, 45};

struct StampCase {
    int bias;
    LocalTime time;
    const char* expected;
};

} // namespace

TEST(RequestTimeStamp, FormatsLocalTimeWithWholeHourZoneOffset)
{
    // The offset has the opposite sign of the bias and drops leftover minutes: -330 gives +05:00,
    // 570 gives -09:00, and 0 prints -00:00.
    const StampCase cases[] = {
        {-480, kMorning, "2024-03-05T09:07:02.0450000+08:00"},
        {0, kMorning, "2024-03-05T09:07:02.0450000-00:00"},
        {-330, kMorning, "2024-03-05T09:07:02.0450000+05:00"},
        {300, kMorning, "2024-03-05T09:07:02.0450000-05:00"},
        {570, kMorning, "2024-03-05T09:07:02.0450000-09:00"},
        {-60, LocalTime {999, 12, 31, 23, 59, 59, 999}, " 999-12-31T23:59:59.9990000+01:00"},
    };
    for (const StampCase& c : cases) {
        EXPECT_EQ(FormatRequestTimeStamp(c.time, c.bias), c.expected) << "bias " << c.bias;
    }
}

TEST(RequestTimeStamp, ClientStampComesFromTheInstalledClock)
{
    ScopedClock clock(kMorning, -480);
    EXPECT_EQ(AdapterClient::RequestTimeStamp(), "2024-03-05T09:07:02.0450000+08:00");
}
