#include "app/DiagnosticsArchive.h"

#include "ZipReader.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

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
