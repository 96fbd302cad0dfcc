#include "link/DeviceInfo.h"
#include "platform/DriveMap.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

// Every input becomes "Device.json" in a private drive C: and is loaded; a
// record that loads is saved and loaded again, which must give it back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = [] {
        std::cout.setstate(std::ios::failbit);
        // Memory-backed where possible: every save flushes to the disk.
        const std::filesystem::path base
            = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        const auto root = base / ("fuzz-device-" + std::to_string(::getpid()));
        SetDriveRoot('C', root.string());
        SetDriveRoot('D', (root / "no-such-drive").string());
        return DeviceInfo::FilePath();
    }();
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    DeviceInfo loaded;
    DeviceInfo::Load(loaded);
    if (DeviceInfo::Save(loaded)) {
        DeviceInfo again;
        DeviceInfo::Load(again);
        if (again.brand != loaded.brand || again.category != loaded.category
            || again.manufacturingCode != loaded.manufacturingCode) {
            __builtin_trap();
        }
    }
    return 0;
}
