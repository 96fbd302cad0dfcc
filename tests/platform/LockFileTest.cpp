/*
 * Tests the lock file helpers on a Windows path that the temporary drive maps into its folder.
 * Create, check and delete round-trip, and creating over an existing file truncates it. Creating
 * without the folder fails, and a directory in the lock's place counts as no lock. EnsureQrFolder
 * runs first wherever a lock is expected to appear, because CreateLockFile fails when the folder
 * is missing.
 */
#include "platform/LockFile.h"

#include "TempDrive.h"
#include "platform/QrFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const std::string kLockPath = "C:\\ProgramData\\KdCloudAdapter\\DaDovizud.lock";

} // namespace

TEST(LockFile, CreateCheckDeleteRoundTrip)
{
    TempDrive drive;
    EnsureQrFolder();
    EXPECT_FALSE(LockFileExists(kLockPath));
    ASSERT_TRUE(CreateLockFile(kLockPath));
    EXPECT_TRUE(fs::is_regular_file(drive.qrFolder() / "DaDovizud.lock"));
    EXPECT_TRUE(LockFileExists(kLockPath));
    EXPECT_TRUE(DeleteLockFile(kLockPath));
    EXPECT_FALSE(LockFileExists(kLockPath));
    // A second delete reports false because nothing is left to remove.
    EXPECT_FALSE(DeleteLockFile(kLockPath));
}

TEST(LockFile, CreateEmptiesAnExistingFile)
{
    TempDrive drive;
    EnsureQrFolder();
    std::ofstream(drive.qrFolder() / "DaDovizud.lock") << "old content";
    ASSERT_TRUE(CreateLockFile(kLockPath));
    EXPECT_EQ(fs::file_size(drive.qrFolder() / "DaDovizud.lock"), 0u);
}

TEST(LockFile, CreateFailsWithoutTheFolder)
{
    TempDrive drive;
    // No EnsureQrFolder call here, so the folder the lock would go in does not exist.
    EXPECT_FALSE(CreateLockFile(kLockPath));
    EXPECT_FALSE(LockFileExists(kLockPath));
}

TEST(LockFile, AFolderOfThatNameIsNoLock)
{
    TempDrive drive;
    fs::create_directories(drive.qrFolder() / "DaDovizud.lock");
    EXPECT_FALSE(LockFileExists(kLockPath));
    // Creation fails too, because opening a directory as a file cannot succeed.
    EXPECT_FALSE(CreateLockFile(kLockPath));
}
