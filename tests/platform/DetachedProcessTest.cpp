#include "platform/DetachedProcess.h"

#include "TempDrive.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace fs = std::filesystem;

namespace {

// The one-letter state of /proc/<pid>/stat, or 0 when the process is gone.
char ProcessState(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) {
        return 0;
    }
    const auto close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() ? line[close + 2] : 0;
}

// Polls until the process is gone from the process table (not even a zombie),
// for at most ten seconds.
bool Vanishes(pid_t pid)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        if (ProcessState(pid) == 0) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

} // namespace

TEST(DetachedProcess, ArgumentsReachTheProgramWithoutAShell)
{
    TempDrive drive;
    // A shell would split this at the blank and the semicolon and run "touch".
    const fs::path target = drive.root() / "a b; touch $(echo injected)";
    const pid_t pid = StartDetached({"touch", target.string()});
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(Vanishes(pid));
    EXPECT_TRUE(fs::exists(target));
    EXPECT_FALSE(fs::exists("injected"));
    EXPECT_EQ(std::distance(fs::directory_iterator(drive.root()), fs::directory_iterator()), 1);
}

TEST(DetachedProcess, FinishedChildLeavesNoZombie)
{
    const pid_t pid = StartDetached({"true"});
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(Vanishes(pid)) << "state " << ProcessState(pid);
}

TEST(DetachedProcess, CallerDoesNotWaitForTheProgram)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = StartDetached({"sleep", "30"});
    ASSERT_GT(pid, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_NE(ProcessState(pid), 0);
    EXPECT_EQ(::getsid(pid), pid); // a session of its own
    ::kill(pid, SIGTERM);
    EXPECT_TRUE(Vanishes(pid));
}

TEST(DetachedProcess, MissingProgramIsNotStarted)
{
    EXPECT_EQ(StartDetached({"dadovizud-no-such-program"}), -1);
    EXPECT_EQ(StartDetached({}), -1);
    EXPECT_EQ(StartDetached({""}), -1);
}
