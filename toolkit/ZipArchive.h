#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace DuiLib {

// A read-only zip archive opened once and kept open. Entries are found by
// their path inside the archive ('\' and '/' are the same separator); when no
// entry has that exact path, the comparison ignores ASCII case, as the file
// system the skins were first written for did.
class ZipArchive {
public:
    // Opens the archive at `path`. A missing or corrupt file gives an archive
    // that holds nothing (IsOpen() is false).
    explicit ZipArchive(const std::string& path);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool IsOpen() const { return m_archive != nullptr; }

    // Returns the bytes of the entry, or nothing when the archive has no such
    // entry or the entry cannot be read (corrupt, or larger than the entry
    // limit). Entries read once are kept in memory.
    std::optional<QByteArray> Read(std::string_view name);

private:
    std::optional<long long> Find(std::string_view name) const;

    // Where the zip library finds an entry, and its unpacked size.
    struct Entry {
        uint64_t directoryOffset;
        uint64_t fileNumber;
        uint64_t size;
    };

    // The zip library's open archive.
    void* m_archive = nullptr;
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, long long> m_exact;
    std::unordered_map<std::string, long long> m_folded;
    std::unordered_map<long long, QByteArray> m_cache;
};

} // namespace DuiLib
