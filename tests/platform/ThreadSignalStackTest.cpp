#include "platform/ThreadSignalStack.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

stack_t CurrentAlternateStack()
{
    stack_t current {};
    sigaltstack(nullptr, &current);
    return current;
}

} // namespace

// Each thread starts without an alternate stack; nested helpers put back
// what was there before them, so a helper of a called function does not
// leave the thread without one.
TEST(ThreadSignalStack, InstallsForTheCallingThreadAndRestoresThePreviousOne)
{
    std::thread([] {
        ASSERT_TRUE(CurrentAlternateStack().ss_flags & SS_DISABLE);
        {
            const ThreadSignalStack outer;
            ASSERT_TRUE(outer.Installed());
            EXPECT_GE(outer.Size(), 64u * 1024);
            const stack_t outerStack = CurrentAlternateStack();
            EXPECT_FALSE(outerStack.ss_flags & SS_DISABLE);
            EXPECT_EQ(outerStack.ss_size, outer.Size());
            {
                const ThreadSignalStack inner;
                ASSERT_TRUE(inner.Installed());
                EXPECT_NE(CurrentAlternateStack().ss_sp, outerStack.ss_sp);
            }
            EXPECT_EQ(CurrentAlternateStack().ss_sp, outerStack.ss_sp);
            EXPECT_FALSE(CurrentAlternateStack().ss_flags & SS_DISABLE);
        }
        EXPECT_TRUE(CurrentAlternateStack().ss_flags & SS_DISABLE);
    }).join();
}
