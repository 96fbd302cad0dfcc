/*
 * Checks MakeRandomCode: codes of four decimal digits, all ten digits reachable, distinct codes
 * within one second, and rejection of bytes that would skew the digit spread.
 */
#include "platform/RandomCode.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

TEST(RandomCode, FourDigitsZeroToNine)
{
    std::set<char> seen;
    // Two thousand codes give 8000 digits, so a digit that never shows means it cannot be
    // produced.
    for (int i = 0; i < 2000; ++i) {
        const std::string code = MakeRandomCode();
        ASSERT_EQ(code.size(), 4u);
        for (char digit : code) {
            ASSERT_GE(digit, '0');
            ASSERT_LE(digit, '9') << code;
            seen.insert(digit);
        }
    }
    EXPECT_EQ(seen.size(), 10u);
}

TEST(RandomCode, CodesMadeInTheSameSecondDiffer)
{
    std::set<std::string> codes;
    for (int i = 0; i < 20; ++i) {
        codes.insert(MakeRandomCode());
    }
    // With 10000 codes, 20 draws all alike would mean a time-seeded generator.
    EXPECT_GT(codes.size(), 10u);
}

TEST(RandomCode, BytesThatWouldBiasTheDigitsAreSkipped)
{
    // Bytes 250 to 255 are dropped, since 256 values do not split evenly into tens. 0, 9, 249 and
    // 8 then give 0, 9, 249 % 10 = 9 and 8.
    const std::vector<unsigned char> bytes {250, 251, 254, 255, 0, 9, 249, 8};
    size_t next = 0;
    const std::string code = MakeRandomCode([&] { return bytes.at(next++); });
    EXPECT_EQ(code, "0998");
    EXPECT_EQ(next, bytes.size());
}
