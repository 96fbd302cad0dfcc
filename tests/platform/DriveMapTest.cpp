/*
 * Checks how Windows-style paths map onto per-drive root folders. A drive letter in either case is
 * replaced by the root set with SetDriveRoot, and backslashes become slashes. A bare "D:" maps to
 * the root with a trailing slash, and a path without a drive only has its separators changed. A
 * drive counts as fixed only while its root directory exists.
 */
#include "platform/DriveMap.h"

#include <filesystem>
#include <gtest/gtest.h>

TEST(DriveMap, MapsDriveLetterPathsUnderTheirRoot)
{
    SetDriveRoot('C', "/srv/c");
    // Lowercase 'd' sets the same drive that the "D:" cases map through and that is later cleared
    // as 'D'.
    SetDriveRoot('d', "/srv/d");
    struct Case {
        const char* windows;
        const char* mapped;
    };
    const Case cases[] = {
        {"C:\\ProgramData\\KdCloudAdapter\\Device.json", "/srv/c/ProgramData/KdCloudAdapter/Device.json"},
        {"c:\\ProgramData\\", "/srv/c/ProgramData/"},
        {"D:\\KdCloud", "/srv/d/KdCloud"},
        {"D:", "/srv/d/"},
        {"relative\\name.bmp", "relative/name.bmp"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MapDrivePath(c.windows), c.mapped) << c.windows;
    }
    // The roots are set through free functions and outlive the test, so each one set here is
    // cleared for the tests that follow.
    SetDriveRoot('C', "");
    SetDriveRoot('D', "");
}

TEST(DriveMap, DriveIsFixedOnlyWhenItsRootExists)
{
    const auto dir = std::filesystem::temp_directory_path() / "dadovizud-drivemap-test";
    std::filesystem::remove_all(dir);
    // The root is set while its directory is absent, so the first check sees a mapped drive whose
    // folder does not exist.
    SetDriveRoot('D', dir.string());
    EXPECT_FALSE(IsFixedDrive('D'));
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(IsFixedDrive('D'));
    std::filesystem::remove_all(dir);
    SetDriveRoot('D', "");
}
