#include "support/TestZip.h"
#include "toolkit/ZipArchive.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace DuiLib;

namespace {

// Bytes that do not compress, so that an entry's stored size is its size.
QByteArray Noise(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator random(seed);
    for (char& byte : bytes) {
        byte = static_cast<char>(random.bounded(256));
    }
    return bytes;
}

std::string WriteZip(const QTemporaryDir& dir, const ZipEntries& entries)
{
    const std::string path = dir.filePath("archive.zip").toStdString();
    EXPECT_TRUE(WriteTestZip(path, entries));
    return path;
}

struct Layout {
    const char* what;
    int count;
    qsizetype size;
};

// The archive is read through a window of its bytes: entries and a directory
// that are larger than the window, or that cross its edge, come back whole.
class ZipFileWindowLayoutTest : public testing::TestWithParam<Layout> { };

TEST_P(ZipFileWindowLayoutTest, EveryEntryComesBackWhole)
{
    const Layout layout = GetParam();
    QTemporaryDir dir;
    ZipEntries entries;
    for (int i = 0; i < layout.count; ++i) {
        entries.emplace_back(
            "folder/a rather long entry name to fill the directory " + std::to_string(i) + ".bin",
            Noise(layout.size + i, static_cast<quint32>(i)));
    }
    ZipArchive archive(WriteZip(dir, entries));
    ASSERT_TRUE(archive.IsOpen());
    // Backwards, so that each read seeks away from where the last one ended.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const std::optional<QByteArray> read = archive.Read(it->first);
        ASSERT_TRUE(read.has_value()) << it->first;
        EXPECT_EQ(*read, it->second) << it->first;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, ZipFileWindowLayoutTest,
    testing::Values(Layout {"small entries", 3, 100},
        Layout {"entries larger than the window", 3, 200 * 1024},
        Layout {"a directory larger than the window", 1200, 10}),
    [](const testing::TestParamInfo<Layout>& info) {
        std::string name = info.param.what;
        for (char& c : name) {
            if (c == ' ') {
                c = '_';
            }
        }
        return name;
    });

// An archive cut short after it was opened (copied over in place) gives
// nothing for the entries that are gone, and the program goes on.
TEST(ZipFileWindowTest, AnArchiveCutShortWhileOpenGivesNothingForTheLostEntries)
{
    QTemporaryDir dir;
    const ZipEntries entries = {{"first.bin", Noise(100 * 1024, 1)}, {"second.bin", Noise(100 * 1024, 2)}};
    const std::string path = WriteZip(dir, entries);
    ZipArchive archive(path);
    ASSERT_TRUE(archive.IsOpen());
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.resize(150 * 1024));
    EXPECT_FALSE(archive.Read("second.bin").has_value());
    ASSERT_TRUE(file.resize(0));
    EXPECT_FALSE(archive.Read("first.bin").has_value());
}

} // namespace
