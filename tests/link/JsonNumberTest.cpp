#include "link/JsonNumber.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using nlohmann::json;

TEST(JsonNumber, ConvertsNumbersThatFitAndRefusesTheOthers)
{
    EXPECT_EQ(ToInt32(json(1011.0)), 1011);
    EXPECT_EQ(ToInt32(json(-7.9)), -7);
    EXPECT_EQ(ToInt32(json(2147483647)), 2147483647);
    EXPECT_EQ(ToInt32(json(-2147483648LL)), -2147483647 - 1);
    EXPECT_THROW(ToInt32(json(2147483648LL)), json::out_of_range);
    EXPECT_THROW(ToInt32(json(1e20)), json::out_of_range);
    EXPECT_THROW(ToInt32(json(18446744073709551615ULL)), json::out_of_range);
    EXPECT_THROW(ToInt32(json("12")), json::type_error);
    EXPECT_THROW(ToInt32(json()), json::type_error);

    EXPECT_EQ(IntegerInt32(json(5)), 5);
    EXPECT_EQ(IntegerInt32(json(5.0)), std::nullopt);
    EXPECT_EQ(IntegerInt32(json(18446744073709551615ULL)), std::nullopt);
    EXPECT_EQ(IntegerInt32(json(-2147483649LL)), std::nullopt);
}
