/*
 * Wraps libzip for read-only access to an archive. The constructor opens it or throws, Names and
 * Read work on that one handle, and the destructor discards it.
 */
#include "SkinArchive.h"

#include <cstdlib>
#include <stdexcept>
#include <zip.h>

SkinArchive::SkinArchive(const std::string& path)
{
    int error = 0;
    m_archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (m_archive == nullptr) {
        // The libzip error code goes into the message; no handle was made, so there is nothing to
        // release.
        throw std::runtime_error("cannot open " + path + " (libzip error " + std::to_string(error) + ")");
    }
}

SkinArchive::~SkinArchive()
{
    // zip_discard closes without writing anything back.
    zip_discard(m_archive);
}

std::vector<std::string> SkinArchive::Names() const
{
    std::vector<std::string> names;
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        // Entries whose name cannot be fetched are skipped, so a position in the result need not
        // equal the archive index.
        if (const char* name = zip_get_name(m_archive, static_cast<zip_uint64_t>(i), 0)) {
            names.emplace_back(name);
        }
    }
    return names;
}

std::optional<std::string> SkinArchive::Read(const std::string& name) const
{
    zip_stat_t stat {};
    // The size must be known up front because the buffer is sized from it.
    if (zip_stat(m_archive, name.c_str(), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen(m_archive, name.c_str(), 0);
    if (file == nullptr) {
        return std::nullopt;
    }
    std::string data(static_cast<size_t>(stat.size), '\0');
    const zip_int64_t read = zip_fread(file, data.data(), stat.size);
    // Closed before the check, so the handle is released on both outcomes.
    zip_fclose(file);
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) {
        return std::nullopt;
    }
    return data;
}

std::string BuiltSkinArchivePath()
{
    const char* folder = std::getenv("DADOVIZUD_BIN_DIR");
    // An empty DADOVIZUD_BIN_DIR counts as unset and falls back to the built-in folder.
    return std::string(folder != nullptr && *folder != '\0' ? folder : DADOVIZUD_BUILT_BIN_DIR) + "/skin.zip";
}
