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

TEST(TextEncoding, CutsAtTheLastWholeCharacterWithinTheLimit)
{
    const std::string zhong = Utf8ToAnsi("中"); // two bytes
    struct Case {
        std::string text;
        size_t limit;
        std::string kept;
    };
    const Case cases[] = {
        {"abc", 3, "abc"},
        {"abcd", 3, "abc"},
        {"ab" + zhong, 3, "ab"}, // the character would straddle the limit: left out whole
        {"a" + zhong + "b", 3, "a" + zhong},
        {zhong + zhong, 3, zhong},
        {"ab\x81", 3, "ab\x81"}, // a lead byte at the end is one byte
        {"a\x81\x7F", 2, "a\x81"}, // so is one without a valid trail byte
        {"", 5, ""},
        {zhong, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CutAnsiText(c.text, c.limit), c.kept) << c.text.size() << " bytes, limit " << c.limit;
    }
}
