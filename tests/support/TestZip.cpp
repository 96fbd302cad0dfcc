#include "TestZip.h"

#include <gtest/gtest.h>
#include <zip.h>

bool WriteTestZip(const std::string& path, const ZipEntries& entries)
{
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        ADD_FAILURE() << "cannot create " << path;
        return false;
    }
    bool written = true;
    for (const auto& [name, data] : entries) {
        // libzip reads the buffer when the archive is closed, so it must stay
        // valid until then: the caller's entries outlive this function.
        zip_source_t* source
            = zip_source_buffer(archive, data.constData(), static_cast<zip_uint64_t>(data.size()), 0);
        if (zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            ADD_FAILURE() << "cannot add " << name;
            written = false;
        }
    }
    if (zip_close(archive) != 0) {
        ADD_FAILURE() << "cannot write " << path;
        zip_discard(archive);
        return false;
    }
    return written;
}
