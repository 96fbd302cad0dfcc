/*
 * Checks ChildProcess: Stop sends SIGTERM and returns the wait status, falls back to SIGKILL when
 * the child outlives the given grace, and a program that cannot be started throws
 * std::system_error.
 */
#include "tools/adapter-sim/ChildProcess.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>

TEST(ChildProcessTest, StopsTheChildItStarted)
{
    ChildProcess child("/bin/sleep", {"30"});
    EXPECT_GT(child.Pid(), 0);
    EXPECT_TRUE(child.Running());
    int status = child.Stop();
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_FALSE(child.Running());
}

TEST(ChildProcessTest, ChildThatIgnoresTermIsKilledAfterTheGrace)
{
    ChildProcess child("/bin/sh", {"-c", "trap '' TERM; exec sleep 30"});
    // The pause lets the shell set its trap before Stop sends SIGTERM.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    int status = child.Stop(std::chrono::milliseconds(200));
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

TEST(ChildProcessTest, MissingProgramThrows)
{
    EXPECT_THROW(ChildProcess("/nonexistent/Corvane", {}), std::system_error);
}
