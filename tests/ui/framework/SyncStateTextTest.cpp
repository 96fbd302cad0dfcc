/*
 * Checks SyncStateName for sync states 0 to 6 in English and in code page 936 Chinese, and that
 * any other state, negative ones included, gives an empty string.
 */
#include "ui/framework/SyncStateText.h"

#include "platform/TextEncoding.h"

#include <gtest/gtest.h>

TEST(SyncStateText, NamesStatesZeroToSix)
{
    struct Case {
        const char* english;
        const char* chinese;
    };
    const Case names[] = {
        {"SyncDisable", "未同步"},
        {"SyncWait", "等待同步"},
        {"SyncInit", "同步开始"},
        {"SyncIng", "同步中"},
        {"SyncDown", "同步完成"},
        {"SyncError", "同步错误"},
        {"SyncUnknown", "同步未知"},
    };
    for (int state = 0; state < 7; ++state) {
        EXPECT_EQ(SyncStateName(state, true), names[state].english) << state;
        // The Chinese name is checked in both directions, so a mismatch in either conversion shows
        // up.
        EXPECT_EQ(SyncStateName(state, false), Utf8ToAnsi(names[state].chinese)) << state;
        EXPECT_EQ(AnsiToUtf8(SyncStateName(state, false)), names[state].chinese) << state;
    }
}

TEST(SyncStateText, OtherStatesGiveAnEmptyText)
{
    for (int state : {7, 8, 100, -1}) {
        EXPECT_EQ(SyncStateName(state, true), "") << state;
        EXPECT_EQ(SyncStateName(state, false), "") << state;
    }
}
