#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace {

class FixedClock final : public IClock {
public:
    uint32_t TickCount() const override { return 1234; }
    LocalTime Now() const override { return {2024, 3, 5, 9, 7, 2, 45}; }
    int64_t UnixTime() const override { return 1709600822; }
    int TimeZoneBiasMinutes() const override { return -480; }
};

} // namespace

TEST(Clock, InstalledClockReplacesTheSystemClockUntilRestored)
{
    SetClock(std::make_shared<FixedClock>());
    EXPECT_EQ(Clock().TickCount(), 1234u);
    EXPECT_EQ(Clock().TimeZoneBiasMinutes(), -480);
    SetClock(nullptr);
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
