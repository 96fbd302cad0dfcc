/*
 * Checks two static helpers of SystemSettingActions against fixed expectations: HostPart, which
 * reduces a server address to the host shown to the user, and PeriodDigits, which filters a period
 * field. The HostPart table covers addresses with and without a scheme, an empty address, and
 * "host/", which must give an empty result.
 */
#include "ui/settings/SystemSettingActions.h"

#include <gtest/gtest.h>

TEST(SystemSettingActionsTest, HostPartOfServerAddress)
{
    struct Case {
        const char* address;
        const char* shown;
    };
    const Case cases[] = {
        {"http://192.168.1.5/api/v1", "192.168.1.5"},
        {"https://kdcloud.example.com", "kdcloud.example.com"},
        {"192.168.1.5", "192.168.1.5"},
        {"kdcloud.example.com", "kdcloud.example.com"},
        {"", ""},
        {"host/", ""},
    };
    for (const Case& c : cases) {
        // Streaming the address names the failing case in the test output.
        EXPECT_EQ(SystemSettingActions::HostPart(c.address), c.shown) << c.address;
    }
}

TEST(SystemSettingActionsTest, PeriodFieldKeepsAtMostThirtyTwoDigits)
{
    EXPECT_EQ(SystemSettingActions::PeriodDigits("12a3"), "123");
    EXPECT_EQ(SystemSettingActions::PeriodDigits(" 1,000 ms\n"), "1000");
    EXPECT_EQ(SystemSettingActions::PeriodDigits("abc"), "");
    const std::string forty(40, '7');
    // The input has 40 digits behind a non-digit, and the expected result is exactly 32 of them,
    // so the length cap is applied after non-digits are dropped.
    EXPECT_EQ(SystemSettingActions::PeriodDigits("x" + forty), std::string(32, '7'));
}
