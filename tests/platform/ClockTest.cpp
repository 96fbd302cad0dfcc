/*
 * Checks that SetClock replaces what Clock() returns until it is given nullptr, that SystemClock
 * yields plausible local time, and how ManualClock advances from the values set on it.
 */
#include "platform/Clock.h"

#include "platform/ManualClock.h"

#include <gtest/gtest.h>

TEST(Clock, InstalledClockReplacesTheSystemClockUntilRestored)
{
    auto manual = std::make_shared<ManualClock>(LocalTime {2024, 3, 5, 9, 7, 2, 45}, -480);
    manual->SetTickCount(1234);
    manual->SetUnixTime(1709600822);
    SetClock(manual);
    EXPECT_EQ(Clock().TickCount(), 1234u);
    EXPECT_EQ(Clock().TimeZoneBiasMinutes(), -480);
    SetClock(nullptr);
    // After SetClock(nullptr) the system clock answers, so UnixTime no longer returns the manual
    // value.
    EXPECT_NE(Clock().UnixTime(), 1709600822);
}

TEST(Clock, SystemLocalTimeHasValidFields)
{
    const LocalTime now = SystemClock().Now();
    EXPECT_GE(now.year, 2020);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_GE(now.millisecond, 0);
    EXPECT_LT(now.millisecond, 1000);
}

TEST(ManualClock, AdvanceCarriesMillisecondsIntoSecondsAndWrapsTheTick)
{
    ManualClock clock;
    clock.SetTickCount(0xFFFFFF00u);
    clock.SetUnixTime(100);
    clock.Advance(600);
    clock.Advance(600);
    // The two 600 ms steps carry one second into UnixTime and leave 200 ms pending; the later 800
    // ms completes a second second, giving 102.
    EXPECT_EQ(clock.UnixTime(), 101);
    // 0xFFFFFF00 + 1200 passes the 32-bit maximum, so the tick count wraps around.
    EXPECT_EQ(clock.TickCount(), 0xFFFFFF00u + 1200u);
    clock.Advance(800);
    EXPECT_EQ(clock.UnixTime(), 102);
}
