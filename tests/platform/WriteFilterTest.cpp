/*
 * Tests the write-filter commit. IsWriteFilterActive fills a caller-held state from the probe only
 * while that state is unknown. CommitWriteFilter launches the commit tool as an argument vector
 * only when the filter is active, returning whether the launch succeeded. The fixture swaps in a
 * launcher that records each argv and returns launchSucceeds; TearDown passes null to both setters
 * to restore the defaults.
 */
#include "platform/WriteFilter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Installs a probe and a recording launcher for one test, restoring the
// defaults afterwards.
class WriteFilterTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The recorder captures this, so a test changes its result through launchSucceeds and
        // reads calls from launched.
        SetProgramLauncher([this](const std::vector<std::string>& argv) {
            launched.push_back(argv);
            return launchSucceeds;
        });
    }
    void TearDown() override
    {
        SetWriteFilterProbe(nullptr);
        SetProgramLauncher(nullptr);
    }

    void InstallProbe(bool active)
    {
        // Counting calls lets a test show that a known state stops further probing.
        SetWriteFilterProbe([this, active] {
            ++probes;
            return active;
        });
    }

    std::vector<std::vector<std::string>> launched;
    bool launchSucceeds = true;
    int probes = 0;
};

} // namespace

TEST_F(WriteFilterTest, WithoutAWriteFilterNothingStarts)
{
    // A null probe restores the default one, which finds no active filter here, so the state
    // becomes inactive and nothing launches.
    SetWriteFilterProbe(nullptr);
    int state = kWriteFilterUnknown;
    EXPECT_FALSE(CommitWriteFilter(state));
    EXPECT_EQ(state, kWriteFilterInactive);
    EXPECT_TRUE(launched.empty());
}

TEST_F(WriteFilterTest, ActiveFilterStartsTheCommitAsAnArgumentVector)
{
    InstallProbe(true);
    int state = 7; // anything but 0 and 1 is "not yet known"
    EXPECT_TRUE(CommitWriteFilter(state));
    EXPECT_EQ(state, kWriteFilterActive);
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string> {"ewfmgr", "c:", "-commit"}));
}

TEST_F(WriteFilterTest, KnownStateIsNotProbedAgain)
{
    InstallProbe(true);
    int state = kWriteFilterUnknown;
    EXPECT_TRUE(IsWriteFilterActive(state));
    EXPECT_TRUE(IsWriteFilterActive(state));
    EXPECT_EQ(probes, 1);

    int cachedInactive = kWriteFilterInactive;
    // A state already marked inactive skips both the probe and the launch.
    EXPECT_FALSE(CommitWriteFilter(cachedInactive));
    EXPECT_EQ(probes, 1);
    EXPECT_TRUE(launched.empty());
}

TEST_F(WriteFilterTest, LaunchFailureIsReported)
{
    InstallProbe(true);
    launchSucceeds = false;
    int state = kWriteFilterUnknown;
    // The launch is still attempted once, and its failure becomes a false result.
    EXPECT_FALSE(CommitWriteFilter(state));
    EXPECT_EQ(launched.size(), 1u);
}

TEST_F(WriteFilterTest, DefaultLauncherReportsAMissingTool)
{
    // This machine has no "ewfmgr": the real launcher must say it did not start.
    InstallProbe(true);
    SetProgramLauncher(nullptr);
    int state = kWriteFilterUnknown;
    EXPECT_FALSE(CommitWriteFilter(state));
}
