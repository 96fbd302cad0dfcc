#include "platform/RandomCode.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

TEST(RandomCode, FourDigitsZeroToEight)
{
    std::set<char> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::string code = MakeRandomCode();
        ASSERT_EQ(code.size(), 4u);
        for (char digit : code) {
            ASSERT_GE(digit, '0');
            ASSERT_LE(digit, '8') << code;
            seen.insert(digit);
        }
    }
    EXPECT_EQ(seen.size(), 9u);
}

TEST(RandomCode, CodesMadeInTheSameSecondDiffer)
{
    std::set<std::string> codes;
    for (int i = 0; i < 20; ++i) {
        codes.insert(MakeRandomCode());
    }
    // With 6561 codes, 20 draws all alike would mean a time-seeded generator.
    EXPECT_GT(codes.size(), 10u);
}

TEST(RandomCode, BytesThatWouldBiasTheDigitsAreSkipped)
{
    const std::vector<unsigned char> bytes {252, 253, 254, 255, 0, 9, 251, 8};
    size_t next = 0;
    const std::string code = MakeRandomCode([&] { return bytes.at(next++); });
    EXPECT_EQ(code, "0088");
    EXPECT_EQ(next, bytes.size());
}
