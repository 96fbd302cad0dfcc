/*
 * Checks that CloudErrorText maps each known cloud error code to its message, English or Chinese
 * as the boolean chooses, and that other codes give an empty text in both languages.
 */
#include "ui/framework/CloudErrorText.h"

#include "platform/TextEncoding.h"

#include <gtest/gtest.h>

TEST(CloudErrorText, GivesTheMessageOfEachKnownCode)
{
    struct Case {
        int code;
        const char* english;
        const char* chinese;
    };
    const Case cases[] = {
        {22, "Device ID no find!", "设备号不存在！"},
        {24, "Password error!", "密码错误！"},
        {41, "Exceeding the maximum number of devices that can be added!",
            "该用户无法添加新设备，超过可添加设备数上限！"},
        {1002, "Server error!", "服务错误"},
        {1011, "Account does not exist!", "账号不存在！"},
        {1111, "No authority!", "没有权限！"},
        {1144, "The account don't add this device!", "账号未添加该设备！"},
        {1145, "The account don't focus this device!", "账号未关注该设备！"},
        {1146, "Failed to add device!", "添加设备失败！"},
    };
    for (const Case& c : cases) {
        // The function returns ANSI text, so the English result is converted to UTF-8 and the
        // Chinese expectation to ANSI before comparing.
        EXPECT_EQ(AnsiToUtf8(CloudErrorText(c.code, true)), c.english) << c.code;
        EXPECT_EQ(CloudErrorText(c.code, false), Utf8ToAnsi(c.chinese)) << c.code;
    }
}

TEST(CloudErrorText, UnknownCodesGiveAnEmptyText)
{
    // 23 sits between known codes and 1147 just after the last one, so neighbours of real codes
    // stay unmapped.
    for (int code : {23, 0, -1, 1, 1003, 1147}) {
        EXPECT_EQ(CloudErrorText(code, true), "") << code;
        EXPECT_EQ(CloudErrorText(code, false), "") << code;
    }
}
