/*
 * Checks the folder that holds the bitmap images. EnsureQrFolder makes ProgramData and the folder
 * beneath it even when the drive root is gone, and may be called again. It leaves a file that
 * blocks the path in place. DeleteQrImages removes only regular files whose extension is .bmp in
 * any letter case, and does nothing when the folder is absent.
 */
#include "platform/QrFolder.h"

#include "TempDrive.h"

#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

void Touch(const fs::path& file)
{
    std::ofstream(file) << "x";
}

} // namespace

TEST(QrFolder, EnsureCreatesBothFoldersEvenWithoutTheDriveRoot)
{
    TempDrive drive;
    // With the root removed, Ensure has to create the whole chain rather than just the last
    // folder.
    fs::remove_all(drive.root());
    EnsureQrFolder();
    EXPECT_TRUE(fs::is_directory(drive.root() / "ProgramData"));
    EXPECT_TRUE(fs::is_directory(drive.qrFolder()));
    // A second call on folders that already exist must succeed and leave them as they are.
    EnsureQrFolder();
    EXPECT_TRUE(fs::is_directory(drive.qrFolder()));
}

TEST(QrFolder, EnsureLeavesAFileInTheWayAlone)
{
    TempDrive drive;
    Touch(drive.root() / "ProgramData");
    EnsureQrFolder();
    EXPECT_TRUE(fs::is_regular_file(drive.root() / "ProgramData"));
}

TEST(QrFolder, DeleteRemovesOnlyBitmapFiles)
{
    TempDrive drive;
    EnsureQrFolder();
    const fs::path folder = drive.qrFolder();
    for (const char* name : {"bind.bmp", "repair.BMP", "a b.Bmp"}) {
        Touch(folder / name);
    }
    Touch(folder / "DaDovizud.lock");
    Touch(folder / "bind.bmp.txt");
    // A directory named like a bitmap is kept, so deletion checks the entry type as well as the
    // extension.
    fs::create_directory(folder / "kept.bmp");

    DeleteQrImages();

    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string> {"DaDovizud.lock", "bind.bmp.txt", "kept.bmp"}));
}

TEST(QrFolder, DeleteWithoutTheFolderDoesNothing)
{
    TempDrive drive;
    DeleteQrImages();
    EXPECT_FALSE(fs::exists(drive.qrFolder()));
}
