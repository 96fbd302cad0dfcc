/*
 * Tests the crash handler by crashing child processes. Each child fixes the clock at a known local
 * time, installs the handler for a temporary folder and then faults. The parent checks the wait
 * status and the report file whose name follows from that time. Cases cover a null write on the
 * main thread or on a worker, stack overflows, a log line naming the report, a second crash in the
 * same second replacing the report, and an unwritable folder that still ends the process.
 */
#include "app/CrashDump.h"

#include "link/KdThreadObject.h"
#include "platform/EventLog.h"
#include "platform/ManualClock.h"
#include "platform/ThreadSignalStack.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Reads the whole file into one string.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The address comes from a volatile so the compiler cannot see the null
// write and turn it into a trap instruction.
[[gnu::noinline]] void CrashWithNullWrite()
{
    volatile int* volatile pointer = nullptr;
    *pointer = 1;
}

// Read on every frame and never cleared here, so the recursion only ends by overflowing the stack.
volatile bool g_keepRecursing = true;

// Recurses until the thread's stack overflows. Every frame keeps a buffer
// and uses the deeper result after the call, so the compiler can neither
// turn the recursion into a loop nor shrink the frames away.
[[gnu::noinline]] int RecurseWithoutEnd(int depth)
{
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    if (!g_keepRecursing) {
        return 0;
    }
    return RecurseWithoutEnd(depth + 1) + frame[0];
}

// A thread of the program's own kind whose first round overflows its stack.
class OverflowingThread final : public KdThreadObject {
public:
    // Stops the thread while this object, whose Run override it calls, still exists.
    ~OverflowingThread() override { Stop(); }

protected:
    // Never returns normally: the first call overflows the thread's stack.
    bool Run() override { return RecurseWithoutEnd(0) != 0; }
};

// Runs `crash` in a child process with the handler installed; returns the
// child's wait status.
template<typename Crash> int RunCrashingChild(const std::string& folder, Crash crash)
{
    // The child's fixed clock makes the report name known in advance. If a crash fails to kill the
    // child, _exit ends it with status 0, which the callers' WIFSIGNALED checks then reject.
    const pid_t pid = fork();
    if (pid == 0) {
        SetClock(std::make_shared<ManualClock>(LocalTime {2024, 5, 1, 13, 45, 10, 0}));
        InstallCrashHandler(folder);
        crash();
        _exit(0);
    }
    int status = 0;
    // A failed wait leaves status 0, which callers read as a normal exit and so fail their signal
    // checks.
    if (waitpid(pid, &status, 0) != pid) {
        ADD_FAILURE() << "waitpid failed: " << errno;
    }
    return status;
}

class CrashDumpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps parallel test processes apart, and leftovers from an
        // earlier run are removed before use.
        m_folder = std::filesystem::temp_directory_path() / ("dadovizud-crash-" + std::to_string(getpid()));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    // Ends in a slash, since the handler and CrashDumpFileName append the file name straight to
    // the folder text.
    std::string Folder() const { return m_folder.string() + "/"; }

    // Runs `crash` in a child process, expects it to end by SIGSEGV and
    // returns its report, empty when none was written. The report file is
    // removed, so that the next crash writes a new one.
    template<typename Crash> std::string SegmentationFaultReport(Crash crash)
    {
        const int status = RunCrashingChild(Folder(), crash);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV) << "wait status " << status;
        // The name follows from the child's fixed clock, 2024-05-01 13:45:10, in
        // CrashDumpFileName's format.
        const auto report = m_folder / "2024-05-01T13-45-10_KdCloudAdapterUI_4.1.3.dmp";
        const std::string text = std::filesystem::exists(report) ? ReadFile(report) : std::string();
        // The folder must hold exactly the report, or nothing when no report was written, so the
        // handler leaves no other file behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), text.empty() ? 0 : 1);
        std::filesystem::remove(report);
        return text;
    }

    std::filesystem::path m_folder;
};

} // namespace

TEST(CrashDumpName, IsTheLocalTimeThenTheProgramName)
{
    // The milliseconds (999 here) are dropped from the name, and the year is padded to four
    // digits, so 987 becomes 0987.
    EXPECT_EQ(CrashDumpFileName("/data/", {2024, 5, 1, 13, 45, 10, 999}),
        "/data/2024-05-01T13-45-10_KdCloudAdapterUI_4.1.3.dmp");
    EXPECT_EQ(
        CrashDumpFileName("", {987, 12, 31, 0, 0, 0, 0}), "0987-12-31T00-00-00_KdCloudAdapterUI_4.1.3.dmp");
}

TEST_F(CrashDumpTest, SegmentationFaultWritesOneReportAndEndsTheProcess)
{
    const std::string text = SegmentationFaultReport([] { CrashWithNullWrite(); });
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.find("signal: 11 (SIGSEGV)"), std::string::npos) << text;
    // A write through a null pointer makes the faulting address 0.
    EXPECT_NE(text.find("address: 0x0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("thread: "), std::string::npos);
    EXPECT_NE(text.find("backtrace:\n"), std::string::npos);
    EXPECT_NE(text.find("maps:\n"), std::string::npos);
}

TEST_F(CrashDumpTest, AWrittenReportIsLoggedWithItsPath)
{
    const std::string logFolder = m_folder.string() + "-log";
    std::string error;
    // The log is opened in the parent before the fork, so the child inherits it. Asking for up to
    // five lines and getting exactly one shows that the crash adds a single line.
    ASSERT_TRUE(ProgramLog().Open(logFolder, error)) << error;
    const int status = RunCrashingChild(Folder(), [] { CrashWithNullWrite(); });
    const std::vector<std::string> lines = EventLog::ReadLastLines(logFolder, 5);
    ProgramLog().Close();
    std::filesystem::remove_all(logFolder);

    EXPECT_TRUE(WIFSIGNALED(status));
    ASSERT_EQ(lines.size(), 1u);
    // The timestamp comes from the child's fixed clock, so its milliseconds are 000.
    EXPECT_EQ(lines[0],
        "2024-05-01 13:45:10.000 crash report written: " + Folder()
            + "2024-05-01T13-45-10_KdCloudAdapterUI_4.1.3.dmp");
}

TEST_F(CrashDumpTest, CrashOnAnotherThreadNamesThatThread)
{
    const int status = RunCrashingChild(Folder(), [] {
        // The worker crashes while the main thread waits in join, so the report must name the
        // worker and not the main thread.
        std::thread worker([] { CrashWithNullWrite(); });
        worker.join();
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::string text = ReadFile(m_folder / "2024-05-01T13-45-10_KdCloudAdapterUI_4.1.3.dmp");
    EXPECT_EQ(text.find("(main)"), std::string::npos) << text;
}

TEST_F(CrashDumpTest, SecondCrashInTheSameSecondReplacesTheReport)
{
    // abort raises SIGABRT. Both children use the same fixed time, so both reports share one name,
    // and the second must overwrite the first.
    RunCrashingChild(Folder(), [] { abort(); });
    RunCrashingChild(Folder(), [] { CrashWithNullWrite(); });
    const std::string text = ReadFile(m_folder / "2024-05-01T13-45-10_KdCloudAdapterUI_4.1.3.dmp");
    EXPECT_NE(text.find("SIGSEGV"), std::string::npos);
    EXPECT_EQ(text.find("SIGABRT"), std::string::npos);
}

TEST_F(CrashDumpTest, UnwritableFolderWritesNothingButStillEnds)
{
    // The report cannot be created here, yet the process must still die by the same signal.
    const int status = RunCrashingChild("/nonexistent-dadovizud/", [] { CrashWithNullWrite(); });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
}

TEST_F(CrashDumpTest, StackOverflowOnAThreadTheProgramStartsIsReported)
{
    struct Case {
        const char* thread;
        std::function<void()> crash;
    };
    // A handler can only run after the stack is exhausted if it runs on an alternate signal stack.
    // The first case sets one up with ThreadSignalStack; the second relies on KdThreadObject's own
    // thread.
    const Case cases[] = {
        {"a thread that makes its own alternate stack",
            [] {
                std::thread([] {
                    const ThreadSignalStack signalStack;
                    RecurseWithoutEnd(0);
                }).join();
            }},
        {"the link layer's thread object",
            [] {
                OverflowingThread thread;
                thread.Start();
                // The main thread waits here for good, so only the overflowing thread's crash can
                // end the child.
                for (;;) {
                    pause();
                }
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thread);
        const std::string text = SegmentationFaultReport(c.crash);
        EXPECT_NE(text.find("signal: 11 (SIGSEGV)"), std::string::npos) << text;
        EXPECT_NE(text.find("thread: "), std::string::npos) << text;
        EXPECT_EQ(text.find("(main)"), std::string::npos) << text;
        EXPECT_NE(text.find("backtrace:\n"), std::string::npos) << text;
    }
}
