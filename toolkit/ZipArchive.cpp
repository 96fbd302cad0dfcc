/*
 * Opens a zip archive through the windowed file functions and indexes each entry once, by its
 * normalised path and by its case-folded path. Read tries the exact path first and the folded one
 * second, then jumps to the entry's saved directory position and inflates it whole. It keeps the
 * bytes, so a later read of the same entry skips the archive.
 */
#include "toolkit/ZipArchive.h"

#include "toolkit/ZipFileWindow.h"

#include <algorithm>
#include <cctype>
#include <minizip/unzip.h>

namespace DuiLib {

namespace {

// Skin entries are XML files and images; anything larger is not a skin and
// is refused rather than inflated into memory.
constexpr uint64_t kMaxEntrySize = 64ull * 1024 * 1024;
// Entry paths longer than this are cut, and so found by no name.
constexpr size_t kMaxNameLength = 1024;

// Turns backslashes into slashes and drops leading slashes: "\skin\main.xml" becomes
// "skin/main.xml", and a name made only of slashes becomes empty.
std::string Normalized(std::string_view name)
{
    std::string result(name);
    std::replace(result.begin(), result.end(), '\\', '/');
    size_t start = result.find_first_not_of('/');
    return start == std::string::npos ? std::string() : result.substr(start);
}

// Lowers the text byte by byte; the unsigned char cast keeps bytes above 127 valid input for
// std::tolower.
std::string Folded(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

ZipArchive::ZipArchive(const std::string& path)
{
    zlib_filefunc64_def functions = ZipFileWindow::Functions();
    m_archive = unzOpen2_64(path.c_str(), &functions);
    if (m_archive == nullptr) {
        return;
    }
    // An entry whose header or position cannot be read is skipped, and the walk goes on to the
    // next one.
    for (int status = unzGoToFirstFile(m_archive); status == UNZ_OK; status = unzGoToNextFile(m_archive)) {
        unz_file_info64 info {};
        std::string name(kMaxNameLength, '\0');
        unz64_file_pos position {};
        if (unzGetCurrentFileInfo64(m_archive, &info, name.data(), kMaxNameLength, nullptr, 0, nullptr, 0)
                != UNZ_OK
            || unzGetFilePos64(m_archive, &position) != UNZ_OK) {
            continue;
        }
        // size_filename is the full length of the name, but the buffer held at most kMaxNameLength
        // bytes, so a longer name is cut to 1023 bytes.
        name.resize(std::min<size_t>(info.size_filename, kMaxNameLength - 1));
        const auto index = static_cast<long long>(m_entries.size());
        m_entries.push_back({position.pos_in_zip_directory, position.num_of_file, info.uncompressed_size});
        std::string normalized = Normalized(name);
        // emplace keeps the first entry for a key, so among duplicate paths, or paths that fold
        // alike, the earlier entry in the archive wins.
        m_exact.emplace(normalized, index);
        m_folded.emplace(Folded(normalized), index);
    }
}

ZipArchive::~ZipArchive()
{
    if (m_archive != nullptr) {
        unzClose(m_archive);
    }
}

std::optional<long long> ZipArchive::Find(std::string_view name) const
{
    std::string normalized = Normalized(name);
    if (auto it = m_exact.find(normalized); it != m_exact.end()) {
        return it->second;
    }
    if (auto it = m_folded.find(Folded(normalized)); it != m_folded.end()) {
        return it->second;
    }
    return std::nullopt;
}

std::optional<QByteArray> ZipArchive::Read(std::string_view name)
{
    if (m_archive == nullptr) {
        return std::nullopt;
    }
    std::optional<long long> index = Find(name);
    if (!index) {
        return std::nullopt;
    }
    if (auto it = m_cache.find(*index); it != m_cache.end()) {
        return it->second;
    }

    const Entry& entry = m_entries[static_cast<size_t>(*index)];
    const unz64_file_pos position {entry.directoryOffset, entry.fileNumber};
    if (entry.size > kMaxEntrySize || unzGoToFilePos64(m_archive, &position) != UNZ_OK
        || unzOpenCurrentFile(m_archive) != UNZ_OK) {
        return std::nullopt;
    }
    QByteArray data(static_cast<qsizetype>(entry.size), Qt::Uninitialized);
    uint64_t total = 0;
    while (total < entry.size) {
        // Reads at most 1 MiB per call because the library takes an unsigned count; a 2.5 MiB
        // entry is read as 1, 1 and 0.5 MiB.
        const auto chunk = static_cast<unsigned>(std::min<uint64_t>(entry.size - total, 1u << 20));
        const int got = unzReadCurrentFile(m_archive, data.data() + total, chunk);
        // A read error or an early end stops the loop, and the size check below then rejects the
        // entry.
        if (got <= 0) {
            break;
        }
        total += static_cast<uint64_t>(got);
    }
    // Closing checks the entry's checksum once all of it was read.
    const bool intact = unzCloseCurrentFile(m_archive) == UNZ_OK;
    if (!intact || total != entry.size) {
        return std::nullopt;
    }
    m_cache.emplace(*index, data);
    return data;
}

} // namespace DuiLib
