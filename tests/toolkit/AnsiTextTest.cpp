/*
 * Checks the conversions between the ANSI code page and Qt's Unicode strings in both directions,
 * their round trips, and what becomes of characters the code page cannot hold.
 */
#include "toolkit/AnsiText.h"

#include <gtest/gtest.h>

using namespace DuiLib;

namespace {

TEST(AnsiTextTest, ConvertsBetweenTheAnsiCodePageAndUnicode)
{
    EXPECT_EQ(AnsiToQString("\xD6\xD0\xCE\xC4"), QString::fromUtf8("中文"));
    EXPECT_EQ(QStringToAnsi(QString::fromUtf8("中文 ok")), "\xD6\xD0\xCE\xC4 ok");
    EXPECT_EQ(Utf8ToAnsiText("铿朵云KdCloud"), QStringToAnsi(QString::fromUtf8("铿朵云KdCloud")));
    EXPECT_EQ(AnsiToQString(QStringToAnsi(QString::fromUtf8("“Tab”↓↑"))), QString::fromUtf8("“Tab”↓↑"));
    EXPECT_EQ(AnsiToQString("plain"), QString("plain"));
}

TEST(AnsiTextTest, CharactersTheCodePageLacksBecomeQuestionMarks)
{
    // The emoji, two UTF-16 units, has no code-page form and becomes a single '?'.
    EXPECT_EQ(QStringToAnsi(QString::fromUtf8("a😀b")), "a?b");
}

} // namespace
