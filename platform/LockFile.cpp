/*
 * Creates, removes and tests the lock marker at its drive-mapped path; only whether the file is
 * there matters, never what it holds.
 */
#include "platform/LockFile.h"

#include "platform/DriveMap.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool CreateLockFile(const std::string& path)
{
    // O_TRUNC empties an existing marker, and the descriptor is closed at once.
    const int fd = ::open(MapDrivePath(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    return true;
}

bool DeleteLockFile(const std::string& path)
{
    return ::unlink(MapDrivePath(path).c_str()) == 0;
}

bool LockFileExists(const std::string& path)
{
    const int fd = ::open(MapDrivePath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info { };
    // A folder can also be opened read-only, so this mode check is what refuses folders.
    const bool isFile = ::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode);
    ::close(fd);
    return isFile;
}
