/*
 * Pins down how ToInt32, IntegerInt32 and IsIntegralNumber treat JSON values at the edges of the
 * 32-bit range and of type. ToInt32 accepts integers and whole floats within int32, throws
 * out_of_range beyond that range, and throws type_error for non-numbers, fractions and NaN.
 * IntegerInt32 yields a value only for integer-typed JSON that is within range.
 */
#include "link/JsonNumber.h"

#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using nlohmann::json;

TEST(JsonNumber, ConvertsNumbersThatFitAndRefusesTheOthers)
{
    EXPECT_EQ(ToInt32(json(1011.0)), 1011);
    EXPECT_EQ(ToInt32(json(-7.0)), -7);
    EXPECT_EQ(ToInt32(json(2147483647)), 2147483647);
    // -2147483647 - 1 spells INT32_MIN, because the literal 2147483648 on its own does not fit
    // int.
    EXPECT_EQ(ToInt32(json(-2147483648LL)), -2147483647 - 1);
    EXPECT_THROW(ToInt32(json(2147483648LL)), json::out_of_range);
    EXPECT_THROW(ToInt32(json(1e20)), json::out_of_range);
    EXPECT_THROW(ToInt32(json(18446744073709551615ULL)), json::out_of_range);
    EXPECT_THROW(ToInt32(json("12")), json::type_error);
    EXPECT_THROW(ToInt32(json()), json::type_error);
    EXPECT_THROW(ToInt32(json(true)), json::type_error);
    EXPECT_THROW(ToInt32(json(false)), json::type_error);
    EXPECT_THROW(ToInt32(json(-7.9)), json::type_error);
    EXPECT_THROW(ToInt32(json(2147483647.5)), json::type_error);
    EXPECT_THROW(ToInt32(json(std::nan(""))), json::type_error);

    EXPECT_EQ(IntegerInt32(json(5)), 5);
    // 5.0 is whole but stored as a float, so IntegerInt32 refuses it while ToInt32 and
    // IsIntegralNumber accept it.
    EXPECT_EQ(IntegerInt32(json(5.0)), std::nullopt);
    EXPECT_EQ(IntegerInt32(json(18446744073709551615ULL)), std::nullopt);
    EXPECT_EQ(IntegerInt32(json(-2147483649LL)), std::nullopt);
}

TEST(JsonNumber, IntegralNumbersAreThoseWithoutAFraction)
{
    EXPECT_TRUE(IsIntegralNumber(json(5)));
    EXPECT_TRUE(IsIntegralNumber(json(-5)));
    EXPECT_TRUE(IsIntegralNumber(json(5.0)));
    EXPECT_TRUE(IsIntegralNumber(json(18446744073709551615ULL)));
    EXPECT_FALSE(IsIntegralNumber(json(5.5)));
    EXPECT_FALSE(IsIntegralNumber(json(true)));
    EXPECT_FALSE(IsIntegralNumber(json(false)));
    EXPECT_FALSE(IsIntegralNumber(json("5")));
}
