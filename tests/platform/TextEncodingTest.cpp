#include "platform/TextEncoding.h"

#include <gtest/gtest.h>

TEST(TextEncoding, RoundTripsChineseThroughGbk)
{
    const std::string utf8 = "设备信息 ABC";
    const std::string gbk = Utf8ToAnsi(utf8);
    EXPECT_EQ(gbk, "\xC9\xE8\xB1\xB8\xD0\xC5\xCF\xA2 ABC");
    EXPECT_EQ(AnsiToUtf8(gbk), utf8);
}

TEST(TextEncoding, InvalidInputIsReturnedUnchanged)
{
    const std::string notUtf8 = "\xC9\xE8\xFF";
    EXPECT_EQ(Utf8ToAnsi(notUtf8), notUtf8);
    const std::string notGbk = "\x81";
    EXPECT_EQ(AnsiToUtf8(notGbk), notGbk);
}

TEST(TextEncoding, CharactersWithoutGbkFormBecomeQuestionMarks)
{
    EXPECT_EQ(Utf8ToAnsi("a\xF0\x9F\x98\x80"
                         "b"),
        "a?b");
}

// Each thread converts through descriptors it keeps: a conversion that
// failed half-way, on an incomplete or invalid character, must leave nothing
// behind for the next one.
TEST(TextEncoding, AFailedConversionLeavesTheNextOneIntact)
{
    const std::string utf8 = "设备信息";
    const std::string gbk = "\xC9\xE8\xB1\xB8\xD0\xC5\xCF\xA2";
    for (const std::string notUtf8 : {"\xE8\xAE", "\xE8\xAE\xBE\xFF", "a\x80"}) {
        EXPECT_EQ(Utf8ToAnsi(notUtf8), notUtf8);
        EXPECT_EQ(Utf8ToAnsi(utf8), gbk);
    }
    for (const std::string notGbk : {"\xC9", "\xC9\xE8\xB1", "a\xFF"}) {
        EXPECT_EQ(AnsiToUtf8(notGbk), notGbk);
        EXPECT_EQ(AnsiToUtf8(gbk), utf8);
    }
}
