#pragma once

#include "platform/DriveMap.h"

#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh temporary directory that drive C: maps to while the object lives.
// Every test gets its own, so tests may run in parallel processes.
class TempDrive {
public:
    TempDrive()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "dadovizud-drive-XXXXXX").string();
        m_root = ::mkdtemp(pattern.data()) ? pattern : std::string();
        SetDriveRoot('C', m_root);
    }
    ~TempDrive()
    {
        SetDriveRoot('C', "");
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    TempDrive(const TempDrive&) = delete;
    TempDrive& operator=(const TempDrive&) = delete;

    const std::filesystem::path& root() const { return m_root; }
    std::filesystem::path qrFolder() const { return m_root / "ProgramData" / "KdCloudAdapter"; }

private:
    std::filesystem::path m_root;
};
