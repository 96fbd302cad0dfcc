/*
 * Exercises the event log. Open creates the folder with owner-only permissions and appends to a
 * file left by an earlier run. Write stamps each event with the installed clock's time and puts a
 * space in place of a newline. The file rotates by size into numbered old files, and LastLines
 * reads back across them. A failed open or a full disk makes writes fail, with the disk error
 * reported once. MaskSecret cases sit at the end.
 */
#include "platform/EventLog.h"

#include "TempDrive.h"
#include "platform/ManualClock.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class EventLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock starts at 05:06:07 plus 89 milliseconds, which the first expected line prints
        // as ".089".
        m_clock = std::make_shared<ManualClock>(LocalTime {2026, 3, 4, 5, 6, 7, 89});
        SetClock(m_clock);
    }
    // Passing null undoes the installation from SetUp, so later tests do not see this fixed time.
    void TearDown() override { SetClock(nullptr); }

    // The folder lies two levels below the temporary drive root, so Open has to create missing
    // parents.
    fs::path Folder() const { return m_drive.root() / "state" / "dadovizud"; }

    std::shared_ptr<ManualClock> m_clock;
    TempDrive m_drive;
};

} // namespace

TEST_F(EventLogTest, CreatesTheFolderAndWritesOneStampedLinePerEvent)
{
    EventLog log;
    std::string error;
    ASSERT_TRUE(log.Open(Folder().string(), error)) << error;
    EXPECT_TRUE(log.Write("start 4.1.3 model PX10"));
    m_clock->SetNow({2026, 3, 4, 5, 6, 8, 589});
    EXPECT_TRUE(log.Write("two\nlines"));

    EXPECT_EQ(ReadAll(Folder() / "dadovizud.log"),
        "2026-03-04 05:06:07.089 start 4.1.3 model PX10\n"
        "2026-03-04 05:06:08.589 two lines\n");
    // Masking with perms::all drops any special bits, so only read, write and execute for the
    // owner may remain.
    EXPECT_EQ(fs::status(Folder()).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(EventLogTest, RotatesBySizeAndKeepsOnlyTheGivenNumberOfOldFiles)
{
    // Every event from 0 to 6 has one digit, so each written line is taken to have this length;
    // the size checks below rely on it.
    const std::size_t lineBytes = EventLog::FormatLine({}, "event 0").size();
    EventLog log;
    std::string error;
    // Two lines fit a file; the third starts a new one.
    ASSERT_TRUE(log.Open(Folder().string(), error, 2 * lineBytes, 2)) << error;
    // With room for two lines a file, events go 0,1 then 2,3 then 4,5 then 6. Each rotation shifts
    // .1 to .2 and drops the old .2, so events 0 and 1 are gone.
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(log.Write("event " + std::to_string(i)));
    }

    // Files: .log holds 6, .1 holds 4 and 5, .2 holds 2 and 3; 0 and 1 are gone.
    EXPECT_EQ(fs::file_size(Folder() / "dadovizud.log"), lineBytes);
    EXPECT_NE(ReadAll(Folder() / "dadovizud.log.1").find("event 5"), std::string::npos);
    EXPECT_NE(ReadAll(Folder() / "dadovizud.log.2").find("event 2"), std::string::npos);
    EXPECT_FALSE(fs::exists(Folder() / "dadovizud.log.3"));

    const std::vector<std::string> last = log.LastLines(3);
    ASSERT_EQ(last.size(), 3u);
    EXPECT_NE(last[0].find("event 4"), std::string::npos);
    EXPECT_NE(last[2].find("event 6"), std::string::npos);
    // Asking for more lines than exist returns all that remain: 2 in .2, 2 in .1 and 1 in the
    // current file make 5.
    EXPECT_EQ(log.LastLines(100).size(), 5u);
}

TEST_F(EventLogTest, AppendsToTheFileOfAnEarlierRun)
{
    std::string error;
    {
        // This log goes out of scope at the end of the block, before the second one opens the same
        // file.
        EventLog first;
        ASSERT_TRUE(first.Open(Folder().string(), error)) << error;
        first.Write("end");
    }
    EventLog second;
    ASSERT_TRUE(second.Open(Folder().string(), error)) << error;
    second.Write("start");
    EXPECT_EQ(second.LastLines(10).size(), 2u);
}

TEST_F(EventLogTest, AFolderThatCannotBeMadeIsAOneLineErrorAndWritesNothing)
{
    // A regular file stands where a parent folder would have to be, so creating the log folder
    // under it must fail.
    std::ofstream(m_drive.root() / "file") << "x";
    EventLog log;
    std::string error;
    EXPECT_FALSE(log.Open((m_drive.root() / "file" / "log").string(), error));
    EXPECT_NE(error.find("cannot create the log folder"), std::string::npos);
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_FALSE(log.Write("lost"));
    EXPECT_TRUE(log.LastLines(5).empty());
}

TEST_F(EventLogTest, AFullDiskFailsTheWriteAndLeavesNoCutLine)
{
    fs::create_directories(Folder());
    // Linking the log file to /dev/full lets Open succeed while every write fails with "No space
    // left on device".
    fs::create_symlink("/dev/full", Folder() / "dadovizud.log");
    EventLog log;
    std::string error;
    ASSERT_TRUE(log.Open(Folder().string(), error)) << error;

    testing::internal::CaptureStderr();
    EXPECT_FALSE(log.Write("first"));
    EXPECT_FALSE(log.Write("second"));
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_NE(reported.find("No space left on device"), std::string::npos);
    // Two writes fail but stderr gets a single line, so the failure is reported once rather than
    // per write.
    EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), 1);
}

// Every character but the last keepLast becomes '*', keeping the length. When keepLast is at least
// the length, as with "12" and 2, every character is masked.
TEST(MaskSecretTest, KeepsLengthAndOnlyTheAskedTail)
{
    struct Case {
        std::string value;
        std::size_t keepLast;
        std::string expected;
    };
    const Case cases[] = {
        {"13812345678", 2, "*********78"},
        {"secret", 0, "******"},
        {"12", 2, "**"},
        {"", 3, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MaskSecret(c.value, c.keepLast), c.expected) << c.value;
    }
}
