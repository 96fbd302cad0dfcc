/*
 * Writes the diagnostics entries as a zip archive without overwriting an existing file. Write
 * first checks the target with CheckTarget. It then builds the archive with minizip under a unique
 * temporary name beside the target and flushes it to disk. Only then does it give the archive its
 * final name. On any failure the temporary file is removed and error holds one line.
 */
#include "app/DiagnosticsArchive.h"

#include "platform/Clock.h"
#include "platform/SystemError.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <minizip/zip.h>
#include <unistd.h>

namespace {

zip_fileinfo EntryInfo()
{
    const LocalTime now = Clock().Now();
    zip_fileinfo info {};
    // The timestamp is read once, so every entry carries the same time. The month is converted to
    // the 0-based form that tm_zip uses.
    info.tmz_date.tm_year = static_cast<uInt>(now.year);
    info.tmz_date.tm_mon = static_cast<uInt>(now.month - 1);
    info.tmz_date.tm_mday = static_cast<uInt>(now.day);
    info.tmz_date.tm_hour = static_cast<uInt>(now.hour);
    info.tmz_date.tm_min = static_cast<uInt>(now.minute);
    info.tmz_date.tm_sec = static_cast<uInt>(now.second);
    return info;
}

bool WriteEntries(const std::string& zipPath, const std::vector<DiagnosticsArchive::Entry>& entries)
{
    zipFile zip = zipOpen64(zipPath.c_str(), APPEND_STATUS_CREATE);
    if (zip == nullptr) {
        return false;
    }
    bool written = true;
    const zip_fileinfo info = EntryInfo();
    for (const auto& [name, content] : entries) {
        // The zip64 flag is set only for content of 0xffffffff bytes or more. The chain stops at
        // the first step that does not return ZIP_OK.
        written = zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                      Z_DEFAULT_COMPRESSION, content.size() >= 0xffffffffu ? 1 : 0)
                == ZIP_OK
            && zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size())) == ZIP_OK
            && zipCloseFileInZip(zip) == ZIP_OK;
        if (!written) {
            break;
        }
    }
    // The archive is closed even after a failed entry, and either failure makes the result false.
    return zipClose(zip, nullptr) == ZIP_OK && written;
}

bool SyncFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

bool DiagnosticsArchive::CheckTarget(const std::string& path, std::string& error)
{
    if (::access(path.c_str(), F_OK) == 0) {
        error = path + " exists already; choose another name";
        return false;
    }
    const std::size_t slash = path.rfind('/');
    // The folder is the part before the last slash: "out.zip" gives ".", "/out.zip" gives "/", and
    // "a/b.zip" gives "a".
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    if (::access(folder.c_str(), W_OK) != 0) {
        error = SystemError("cannot write " + path + " (folder " + folder + ")");
        return false;
    }
    return true;
}

bool DiagnosticsArchive::Write(const std::string& path, const std::vector<Entry>& entries, std::string& error)
{
    if (!CheckTarget(path, error)) {
        return false;
    }
    // mkstemp replaces the XXXXXX and creates an empty file. This reserves a unique name in the
    // target's folder, which minizip then reopens and fills.
    std::string temporary = path + ".partXXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        error = SystemError("cannot write " + path);
        return false;
    }
    ::close(fd);
    // errno is cleared so that a failure that sets no errno gives the plain message, without a
    // system reason.
    errno = 0;
    if (!WriteEntries(temporary, entries) || !SyncFile(temporary)) {
        error = errno != 0 ? SystemError("cannot write " + path) : "cannot write " + path;
        ::unlink(temporary.c_str());
        return false;
    }
    // Both fail rather than replace a file that appeared meanwhile; link()
    // serves file systems without the no-replace rename.
    bool moved = ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0;
    if (!moved && errno == EINVAL) {
        moved = ::link(temporary.c_str(), path.c_str()) == 0;
    }
    if (!moved) {
        error = errno == EEXIST ? path + " exists already; choose another name"
                                : SystemError("cannot write " + path);
    }
    ::unlink(temporary.c_str());
    return moved;
}
