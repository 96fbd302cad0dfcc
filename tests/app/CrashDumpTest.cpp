#include "app/CrashDump.h"

#include "platform/ManualClock.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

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

// Runs `crash` in a child process with the handler installed; returns the
// child's wait status.
template<typename Crash> int RunCrashingChild(const std::string& folder, Crash crash)
{
    const pid_t pid = fork();
    if (pid == 0) {
        SetClock(std::make_shared<ManualClock>(LocalTime {2024, 5, 1, 13, 45, 10, 0}));
        InstallCrashHandler(folder);
        crash();
        _exit(0);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) {
        ADD_FAILURE() << "waitpid failed: " << errno;
    }
    return status;
}

class CrashDumpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path() / ("dadovizud-crash-" + std::to_string(getpid()));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string Folder() const { return m_folder.string() + "/"; }
    std::filesystem::path m_folder;
};

} // namespace

TEST(CrashDumpName, IsTheLocalTimeThenTheProgramName)
{
    EXPECT_EQ(CrashDumpFileName("/data/", {2024, 5, 1, 13, 45, 10, 999}),
        "/data/2024-05-01T13-45-10_KdCloudAdapterUI_4.1.3.dmp");
    EXPECT_EQ(
        CrashDumpFileName("", {987, 12, 31, 0, 0, 0, 0}), "0987-12-31T00-00-00_KdCloudAdapterUI_4.1.3.dmp");
}

TEST_F(CrashDumpTest, SegmentationFaultWritesOneReportAndEndsTheProcess)
{
    const int status = RunCrashingChild(Folder(), [] { CrashWithNullWrite(); });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);

    const auto report = m_folder / "2024-05-01T13-45-10_KdCloudAdapterUI_4.1.3.dmp";
    ASSERT_TRUE(std::filesystem::exists(report));
    const std::string text = ReadFile(report);
    EXPECT_NE(text.find("signal: 11 (SIGSEGV)"), std::string::npos) << text;
    EXPECT_NE(text.find("address: 0x0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("thread: "), std::string::npos);
    EXPECT_NE(text.find("backtrace:\n"), std::string::npos);
    EXPECT_NE(text.find("maps:\n"), std::string::npos);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 1);
}

TEST_F(CrashDumpTest, CrashOnAnotherThreadNamesThatThread)
{
    const int status = RunCrashingChild(Folder(), [] {
        std::thread worker([] { CrashWithNullWrite(); });
        worker.join();
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    const std::string text = ReadFile(m_folder / "2024-05-01T13-45-10_KdCloudAdapterUI_4.1.3.dmp");
    EXPECT_EQ(text.find("(main)"), std::string::npos) << text;
}

TEST_F(CrashDumpTest, SecondCrashInTheSameSecondReplacesTheReport)
{
    RunCrashingChild(Folder(), [] { abort(); });
    RunCrashingChild(Folder(), [] { CrashWithNullWrite(); });
    const std::string text = ReadFile(m_folder / "2024-05-01T13-45-10_KdCloudAdapterUI_4.1.3.dmp");
    EXPECT_NE(text.find("SIGSEGV"), std::string::npos);
    EXPECT_EQ(text.find("SIGABRT"), std::string::npos);
}

TEST_F(CrashDumpTest, UnwritableFolderWritesNothingButStillEnds)
{
    const int status = RunCrashingChild("/nonexistent-dadovizud/", [] { CrashWithNullWrite(); });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
}
