#include "app/ModelArgument.h"

#include <gtest/gtest.h>

namespace {

// Only the exact model names switch the model; anything else is an ordinary
// start, which reads the stored model instead.
TEST(ModelArgumentTest, OnlyTheExactModelNamesCount)
{
    for (const char* model : {"PX10", "PX20", "Normal"}) {
        EXPECT_TRUE(IsModelArgument(model)) << model;
    }
    for (const char* other : {"", "px10", "PX30", "normal", " PX20", "PX20 ", "NormalX"}) {
        EXPECT_FALSE(IsModelArgument(other)) << '"' << other << '"';
    }
}

} // namespace
