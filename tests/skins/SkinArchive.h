#pragma once

#include <optional>
#include <string>
#include <vector>

struct zip;

// Read access to the files of a zip archive. Owns the open archive.
class SkinArchive {
public:
    // Opens the archive at `path`. Throws std::runtime_error when it cannot be
    // opened as a zip archive.
    explicit SkinArchive(const std::string& path);
    ~SkinArchive();
    SkinArchive(const SkinArchive&) = delete;
    SkinArchive& operator=(const SkinArchive&) = delete;

    // Returns the names of all members, in archive order.
    std::vector<std::string> Names() const;

    // Returns the contents of member `name`, or nothing when there is no such
    // member or it cannot be read.
    std::optional<std::string> Read(const std::string& name) const;

private:
    zip* m_archive = nullptr;
};

// Returns the path of the built "skin.zip": in the program's folder given in
// DADOVIZUD_BIN_DIR, or else in the one this test was built for.
std::string BuiltSkinArchivePath();
