/*
 * Tests the pure text helpers of the binding dialog. BindQrText joins the device number, a local
 * time stamp with seven fraction digits and the zone, and the code into the query text that the QR
 * picture carries. BindQrPath names the picture file after the code, and IsUsableBindCode decides
 * which codes may name it. BindCountdownText and BindTextOf give the dialog's text in either
 * language; true selects English.
 */
#include "ui/binding/BindQrText.h"

#include "platform/TextEncoding.h"
#include "ui/binding/BindText.h"

#include <gtest/gtest.h>

TEST(BindQrText, JoinsDeviceTimeStampAndCodeWithTheZoneInWholeHours)
{
    struct Case {
        int biasMinutes;
        const char* text;
    };
    // The bias is in minutes west of UTC, so it is negated and cut to whole hours. For example,
    // -480 gives +08:00, 300 gives -05:00, and -330 gives +05:00, dropping the half hour. A zero
    // bias is written as -00:00.
    const Case cases[] = {
        {-480, "?ID=A1&TM=2024-03-05T08:09:10.1230000+08:00&VC=1234"},
        {0, "?ID=A1&TM=2024-03-05T08:09:10.1230000-00:00&VC=1234"},
        {300, "?ID=A1&TM=2024-03-05T08:09:10.1230000-05:00&VC=1234"},
        {-330, "?ID=A1&TM=2024-03-05T08:09:10.1230000+05:00&VC=1234"},
    };
    // 123 milliseconds becomes the seven-digit fraction 1230000.
    const LocalTime now {2024, 3, 5, 8, 9, 10, 123};
    for (const Case& c : cases) {
        EXPECT_EQ(BindQrText("A1", "1234", now, c.biasMinutes), c.text) << c.biasMinutes;
    }
    EXPECT_EQ(BindQrPath("1234"), "C:\\ProgramData\\KdCloudAdapter\\qr1234.bmp");
}

// Only ASCII letters and digits pass, so a code can never add a folder, a space, an extension or a
// non-ASCII byte to the file name.
TEST(BindQrText, OnlyLettersAndDigitsMakeACodeThatNamesAFile)
{
    for (const char* code : {"1234", "a1B2", "000000"}) {
        EXPECT_TRUE(IsUsableBindCode(code)) << code;
    }
    for (const char* code : {"", "../x", "12/34", "a b", "12.bmp", "\xD6\xD0"}) {
        EXPECT_FALSE(IsUsableBindCode(code)) << code;
    }
}

TEST(BindQrText, CountdownWritesTwoDigitsInBothLanguages)
{
    // The seconds are split into two-digit minutes and seconds: 1799 is 29 * 60 + 59, and 65 is 01
    // min and 05 sec.
    EXPECT_EQ(BindCountdownText(1799, true),
        "*The verification code will expire after 29 min and 59 sec. After the failure, it can be refreshed "
        "again.");
    EXPECT_EQ(BindCountdownText(65, true),
        "*The verification code will expire after 01 min and 05 sec. After the failure, it can be refreshed "
        "again.");
    EXPECT_EQ(BindCountdownText(65, false), Utf8ToAnsi("*验证码将在01分05秒后失效，失效后可再次刷新获得。"));
    EXPECT_EQ(BindTextOf(BindText::CodeExpired, true),
        Utf8ToAnsi("The verification code had expired.Click“Refresh”to get a new one."));
}
