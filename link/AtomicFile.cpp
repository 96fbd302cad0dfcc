/*
 * Writes through a uniquely named temporary file beside the target, then renames it over the
 * target and flushes the folder. Each failing step removes the temporary file and puts its own
 * name in error.
 */
#include "link/AtomicFile.h"

#include "platform/SystemError.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Returns the folder part used for the final flush: "a.txt" gives ".", "/a" gives "/" and "/x/y"
// gives "/x".
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        // write may take only part of the content, so the loop continues from where it stopped and
        // retries on EINTR.
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        content.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

} // namespace

bool WriteFileAtomically(const std::string& path, std::string_view content, std::string& error)
{
    std::string temporary = path + ".tmp-XXXXXX";
    // mkostemp rewrites the XXXXXX in place, so it needs a writable, zero-terminated copy, and the
    // chosen name is read back after the call.
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        error = SystemError("create temporary file");
        return false;
    }
    temporary = name.data();
    const char* failedStep = nullptr;
    // mkostemp creates the file readable only by its owner; 0644 gives the replacing file ordinary
    // permissions.
    if (::fchmod(fd, 0644) != 0) {
        failedStep = "set permissions";
    } else if (!WriteAll(fd, content)) {
        failedStep = "write";
    } else if (::fsync(fd) != 0) {
        failedStep = "flush to disk";
    }
    if (failedStep) {
        error = SystemError(failedStep);
        ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::close(fd) != 0) {
        error = SystemError("close");
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = SystemError("replace");
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself is durable only once the folder is flushed.
    if (const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}
