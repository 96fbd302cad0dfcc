/*
 * Chooses the folder by whether D: is a fixed drive, then builds it level by level, with each
 * Windows path going through MapDrivePath before it is checked or created. When D: is fixed but a
 * level cannot be made, the empty string comes back without trying the C: folder.
 */
#include "link/AdapterDataFolder.h"

#include "platform/DriveMap.h"

#include <filesystem>
#include <initializer_list>

namespace {

// Makes sure each folder exists, in order. Returns false at the first one
// that is missing and cannot be created.
bool EnsureFolders(std::initializer_list<const char*> windowsPaths)
{
    for (const char* path : windowsPaths) {
        std::error_code error;
        const std::filesystem::path folder = MapDrivePath(path);
        if (std::filesystem::is_directory(folder, error)) {
            continue;
        }
        std::filesystem::create_directories(folder, error);
        // The second is_directory also catches a path that exists as something other than a
        // folder.
        if (error || !std::filesystem::is_directory(folder, error)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string GetAdapterDataFolder()
{
    if (IsFixedDrive('D')) {
        return EnsureFolders({"D:\\KdCloud\\", "D:\\KdCloud\\KdCloudAdapter\\"})
            ? "D:\\KdCloud\\KdCloudAdapter\\"
            : std::string();
    }
    constexpr const char* folder = "C:\\ProgramData\\KdCloudAdapter\\KdCloudAdapter\\";
    return EnsureFolders({"C:\\ProgramData\\", "C:\\ProgramData\\KdCloudAdapter\\", folder}) ? folder
                                                                                             : std::string();
}
