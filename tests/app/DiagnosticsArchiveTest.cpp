#include "app/DiagnosticsArchive.h"

#include "ZipReader.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

class DiagnosticsArchiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "dadovizud-zip-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::size_t FileCount() const
    {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()));
    }

    fs::path m_folder;
    const std::vector<DiagnosticsArchive::Entry> m_entries {
        {"about.txt", "DaDovizud\n"}, {"crash/a.dmp", "x"}};
};

} // namespace

TEST_F(DiagnosticsArchiveTest, WritesEveryEntryAndNoTemporaryFile)
{
    const std::string path = (m_folder / "d.zip").string();
    std::string error;
    ASSERT_TRUE(DiagnosticsArchive::Write(path, m_entries, error)) << error;

    const std::map<std::string, std::string> files = ReadZip(path);
    EXPECT_EQ(
        files, (std::map<std::string, std::string> {{"about.txt", "DaDovizud\n"}, {"crash/a.dmp", "x"}}));
    EXPECT_EQ(FileCount(), 1u);
}

TEST_F(DiagnosticsArchiveTest, RefusesAnExistingFileAndAMissingFolderLeavingNothing)
{
    std::ofstream(m_folder / "taken.zip") << "keep";
    struct Case {
        fs::path path;
        std::string reason;
    };
    const Case cases[] = {
        {m_folder / "taken.zip", "exists already"},
        {m_folder / "missing" / "d.zip", "No such file or directory"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(DiagnosticsArchive::Write(c.path.string(), m_entries, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    EXPECT_EQ(FileCount(), 1u);
    std::ifstream kept(m_folder / "taken.zip");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "keep");
}

// Writes `entries` to `path` as a process whose files may not grow beyond
// 16 KiB, which stands in for a disk that fills up, and ends the process:
// with 0 when the write failed, reporting its error on standard error.
[[noreturn]] void WriteOnAFullDisk(
    const std::string& path, const std::vector<DiagnosticsArchive::Entry>& entries)
{
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit {16 * 1024, 16 * 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::string error;
    const bool written = DiagnosticsArchive::Write(path, entries, error);
    std::fprintf(stderr, "error: %s\n", error.c_str());
    std::_Exit(written ? 1 : 0);
}

// The write fails with a message and leaves neither the archive nor its
// temporary file behind.
TEST_F(DiagnosticsArchiveTest, AFullDiskIsReportedAndLeavesNothing)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string path = (m_folder / "d.zip").string();
    // Bytes that do not compress, so the archive outgrows the limit.
    std::string noise(256 * 1024, '\0');
    std::mt19937 random(7);
    for (char& c : noise) {
        c = static_cast<char>(random());
    }
    const std::vector<DiagnosticsArchive::Entry> large {{"log.txt", noise}};
    EXPECT_EXIT(WriteOnAFullDisk(path, large), ::testing::ExitedWithCode(0), "error: cannot write .*d\\.zip");
    EXPECT_EQ(FileCount(), 0u);
}
