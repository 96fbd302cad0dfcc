/*
 * Creates the QR bitmap folder and clears the bitmaps in it, at the drive-mapped path. Every
 * filesystem error is taken through an error_code, so nothing throws.
 */
#include "platform/QrFolder.h"

#include "platform/DriveMap.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

bool HasBmpExtension(const fs::path& file)
{
    // Lower-casing the extension lets "scan.BMP" match just as "scan.bmp" does.
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".bmp";
}

} // namespace

void EnsureQrFolder()
{
    std::error_code ignored;
    fs::create_directories(MapDrivePath(kQrFolder), ignored);
}

void DeleteQrImages()
{
    std::error_code error;
    fs::directory_iterator it(MapDrivePath(kQrFolder), error);
    if (error) {
        return;
    }
    // An error while moving to the next entry ends the sweep, and files removed before it stay
    // removed.
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        if (error) {
            return;
        }
        std::error_code ignored;
        if (!it->is_directory(ignored) && HasBmpExtension(it->path())) {
            fs::remove(it->path(), ignored);
        }
    }
}
