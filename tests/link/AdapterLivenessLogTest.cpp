/*
 * Checks that AdapterLiveness writes to the program log only when the adapter's state changes: one
 * line when it first turns silent and one when the next answer comes. The answer before any
 * silence, the repeated MarkSilent and the second answer afterwards add nothing.
 */
#include "link/AdapterLiveness.h"
#include "platform/EventLog.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(AdapterLivenessLog, LogsOnlyTheMomentsTheAdapterIsLostAndFoundAgain)
{
    std::string pattern = (fs::temp_directory_path() / "dadovizud-liveness-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, hence the writable buffer from pattern.data().
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    std::string error;
    ASSERT_TRUE(ProgramLog().Open(pattern, error)) << error;

    AdapterLiveness liveness;
    liveness.RecordAnswer();
    liveness.MarkSilent();
    liveness.MarkSilent();
    liveness.RecordAnswer();
    liveness.RecordAnswer();

    const std::vector<std::string> lines = ProgramLog().LastLines(10);
    ProgramLog().Close();
    fs::remove_all(pattern);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(" adapter lost: "), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find(" adapter found again"), std::string::npos) << lines[1];
}
