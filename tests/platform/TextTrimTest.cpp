#include "platform/TextTrim.h"

#include <gtest/gtest.h>

// The boxes' rule (folder names, device record fields, the new
// administrator's account): spaces at either end go, tabs stay.
TEST(TextTrim, RemovesOuterSpacesOnly)
{
    EXPECT_EQ(TrimText("  NC programs  "), "NC programs");
    EXPECT_EQ(TrimText("  KD 200  "), "KD 200");
    EXPECT_EQ(TrimText("     "), "");
    EXPECT_EQ(TrimText("x"), "x");
    EXPECT_EQ(TrimText("\tTab\t"), "\tTab\t");
}

// The instance server's rule for a request line.
TEST(TextTrim, RemovesTheBlanksItIsGiven)
{
    EXPECT_EQ(TrimText(" \traise\r", " \t\r"), "raise");
    EXPECT_EQ(TrimText("\r\r", " \t\r"), "");
}
