#pragma once

#include <map>
#include <string>
#include <zip.h>

// Returns every file of the zip archive at `path` by name; empty when the
// archive cannot be opened.
inline std::map<std::string, std::string> ReadZip(const std::string& path)
{
    std::map<std::string, std::string> files;
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (archive == nullptr) {
        return files;
    }
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat);
        std::string content(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (file != nullptr) {
            zip_fread(file, content.data(), stat.size);
            zip_fclose(file);
        }
        files[stat.name] = content;
    }
    zip_close(archive);
    return files;
}
