/*
 * Exercises the choice of the adapter's data folder, the Device.json record kept there, and the
 * atomic write used for saving. The fixture maps drive letters to per-process temporary folders
 * with SetDriveRoot, so Windows-style paths land on disk. D: counts as present only after a test
 * creates its folder. The tests show that Save writes compact, key-sorted UTF-8 JSON and that Load
 * converts it back to ANSI. Load falls back to initial values when the file is missing, unparsable
 * or mistyped, and a failed save leaves the old file and no stray files. The write-filter probe
 * and program launcher are replaced, so the commit command is recorded instead of run.
 */
#include "link/DeviceInfo.h"

#include "link/AdapterDataFolder.h"
#include "link/AtomicFile.h"
#include "platform/DriveMap.h"
#include "platform/TextEncoding.h"
#include "platform/WriteFilter.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Drives C: and D: mapped into a fresh temporary folder; D: exists only when
// asked for.
class DeviceInfoTest : public testing::Test {
protected:
    // The process id in the folder name keeps parallel runs from sharing a folder.
    fs::path root = fs::temp_directory_path() / ("deviceinfo-" + std::to_string(::getpid()));

    void SetUp() override
    {
        // Removes anything left by an earlier aborted run, so each test starts with an empty C:
        // and no D: folder.
        fs::remove_all(root);
        fs::create_directories(root / "c");
        SetDriveRoot('C', (root / "c").string());
        // D: is mapped to a path that is not created here, so it counts as absent until a test
        // creates it.
        SetDriveRoot('D', (root / "d").string());
    }
    void TearDown() override
    {
        // An empty root unmaps the drive, so the removed folder is not used by later tests.
        SetDriveRoot('C', "");
        SetDriveRoot('D', "");
        fs::remove_all(root);
    }

    fs::path DataFolder() const { return root / "c/ProgramData/KdCloudAdapter/KdCloudAdapter"; }

    static std::string ReadFile(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }
};

} // namespace

TEST_F(DeviceInfoTest, DataFolderIsOnDWhenDIsAFixedDrive)
{
    // Without D:, the folder is on C:, and the call creates it, as the next check shows.
    EXPECT_EQ(GetAdapterDataFolder(), "C:\\ProgramData\\KdCloudAdapter\\KdCloudAdapter\\");
    EXPECT_TRUE(fs::is_directory(DataFolder()));
    fs::create_directories(root / "d");
    // Once D: exists the choice switches to it, and Device.json is placed in that folder.
    EXPECT_EQ(GetAdapterDataFolder(), "D:\\KdCloud\\KdCloudAdapter\\");
    EXPECT_TRUE(fs::is_directory(root / "d/KdCloud/KdCloudAdapter"));
    EXPECT_EQ(DeviceInfo::FilePath(), (root / "d/KdCloud/KdCloudAdapter/Device.json").string());
}

TEST_F(DeviceInfoTest, DataFolderIsEmptyWhenItCannotBeCreated)
{
    fs::create_directories(root / "c/ProgramData");
    // A plain file sitting where a folder belongs blocks creation, and the function then returns
    // an empty string.
    std::ofstream(root / "c/ProgramData/KdCloudAdapter") << "a file where the folder belongs";
    EXPECT_EQ(GetAdapterDataFolder(), "");
}

TEST_F(DeviceInfoTest, MissingFileGivesTheInitialRecord)
{
    DeviceInfo record;
    record.brand = "stale";
    record.category = 4;
    // Load resets the whole record, so the stale fields become initial values: empty strings and
    // -1 for the integers.
    DeviceInfo::Load(record);
    EXPECT_EQ(record.brand, "");
    EXPECT_EQ(record.category, -1);
    EXPECT_EQ(record.typeDetail, -1);
}

TEST_F(DeviceInfoTest, SavesCompactSortedUtf8AndLoadsBackAnsi)
{
    DeviceInfo record;
    record.brand = Utf8ToAnsi("铿朵");
    record.model = "B1";
    record.typeDetail = 3;
    record.contactName = Utf8ToAnsi("张三");
    record.manufacturingCode = "MC-9";
    ASSERT_TRUE(DeviceInfo::Save(record));
    // Keys are in alphabetical order with no whitespace, and unset strings appear as "" with
    // Category at -1. The Chinese text is written as UTF-8 even though the record held ANSI.
    EXPECT_EQ(ReadFile(DataFolder() / "Device.json"),
        R"({"Address":"","Agent":"","Brand":"铿朵","Category":-1,"Company":"","ContactName":"张三",)"
        R"("ContactPhone":"","Email":"","Manufacturer":"","ManufacturingCode":"MC-9","Model":"B1",)"
        R"("ServiceNum":"","TypeDetail":3,"TypeMachine":""})");

    DeviceInfo loaded;
    DeviceInfo::Load(loaded);
    EXPECT_EQ(loaded.brand, record.brand);
    EXPECT_EQ(loaded.contactName, record.contactName);
    EXPECT_EQ(loaded.category, -1);
    EXPECT_EQ(loaded.typeDetail, 3);
    EXPECT_EQ(loaded.manufacturingCode, "MC-9");
}

TEST_F(DeviceInfoTest, MissingOrMistypedKeysKeepInitialValuesAndTheOthersAreRead)
{
    fs::create_directories(DataFolder());
    // Brand is a number and Category is a string, so only those two keys keep their defaults.
    std::ofstream(DataFolder() / "Device.json")
        << R"({"Brand":5,"Model":"M2","Category":"2","TypeDetail":7})";
    DeviceInfo record;
    DeviceInfo::Load(record);
    EXPECT_EQ(record.brand, "");
    EXPECT_EQ(record.model, "M2");
    EXPECT_EQ(record.category, -1);
    EXPECT_EQ(record.typeDetail, 7);
}

TEST_F(DeviceInfoTest, UnparsableFileGivesTheInitialRecordAndAMessage)
{
    fs::create_directories(DataFolder());
    std::ofstream(DataFolder() / "Device.json") << R"({"Brand":"B)";
    DeviceInfo record;
    record.model = "stale";
    testing::internal::CaptureStdout();
    DeviceInfo::Load(record);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("parse_error"), std::string::npos);
    EXPECT_EQ(record.model, "");
}

TEST_F(DeviceInfoTest, FailedSaveLeavesTheOldFileIntact)
{
    DeviceInfo record;
    record.brand = "Old";
    ASSERT_TRUE(DeviceInfo::Save(record));
    const std::string before = ReadFile(DataFolder() / "Device.json");

    // Text that is neither GBK nor UTF-8 cannot be written as JSON.
    record.brand = "\xFF\xFE";
    testing::internal::CaptureStdout();
    EXPECT_FALSE(DeviceInfo::Save(record));
    EXPECT_FALSE(testing::internal::GetCapturedStdout().empty());
    EXPECT_EQ(ReadFile(DataFolder() / "Device.json"), before);
    // A single entry means the temporary file from the failed save was removed.
    EXPECT_EQ(std::distance(fs::directory_iterator(DataFolder()), fs::directory_iterator()), 1);
}

TEST_F(DeviceInfoTest, SavingCommitsAnActiveWriteFilterAfterTheFileIsInPlace)
{
    std::vector<std::vector<std::string>> started;
    bool fileWasThere = false;
    // The probe reports an active write filter, so Save must commit. The launcher records argv and
    // notes whether Device.json already existed at launch.
    SetWriteFilterProbe([] { return true; });
    SetProgramLauncher([&](const std::vector<std::string>& argv) {
        fileWasThere = fs::exists(DataFolder() / "Device.json");
        started.push_back(argv);
        return true;
    });
    DeviceInfo record;
    record.model = "M1";
    EXPECT_TRUE(DeviceInfo::Save(record));
    // This save fails, and it must not launch a second commit, so exactly one launch is expected.
    record.brand = "\xFF";
    testing::internal::CaptureStdout();
    EXPECT_FALSE(DeviceInfo::Save(record));
    testing::internal::GetCapturedStdout();
    // Resets both hooks so later tests do not see these stubs.
    SetWriteFilterProbe(nullptr);
    SetProgramLauncher(nullptr);

    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], WriteFilterCommitCommand());
    EXPECT_TRUE(fileWasThere);
}

TEST(AtomicFile, FailedWriteLeavesTheOldContentAndNoTemporaryFile)
{
    const fs::path folder = fs::temp_directory_path() / ("atomicfile-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string path = (folder / "record.json").string();
    std::string error;
    // The second write replaces the first, and a size of 3 shows "new" fully overwrote "old".
    ASSERT_TRUE(WriteFileAtomically(path, "old", error));
    ASSERT_TRUE(WriteFileAtomically(path, "new", error));
    EXPECT_EQ(fs::file_size(path), 3u);

    // A folder in the file's place makes the final rename fail.
    const std::string blocked = (folder / "blocked").string();
    fs::create_directories(fs::path(blocked) / "inside");
    EXPECT_FALSE(WriteFileAtomically(blocked, "x", error));
    EXPECT_NE(error.find("replace"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(blocked));
    // The two entries are record.json and the blocked folder, so the failed rename left no
    // temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);

    // The parent folder is missing, so the temporary file cannot be created, and the error names
    // that step instead of the replace.
    EXPECT_FALSE(WriteFileAtomically((folder / "missing/record.json").string(), "x", error));
    EXPECT_NE(error.find("temporary"), std::string::npos);
    fs::remove_all(folder);
}
