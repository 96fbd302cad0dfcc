#include "app/InstanceLock.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

std::string InstanceLock::DefaultPath()
{
    const char* dir = std::getenv("DADOVIZUD_LOCK_DIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/DaDovizudUI.lock";
}

InstanceLock::InstanceLock(std::string path)
    : m_path(std::move(path))
{
}

InstanceLock::~InstanceLock()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

int InstanceLock::Acquire()
{
    if (m_fd >= 0) {
        return 0;
    }
    // Every user of the machine must be able to open the lock, so the
    // file is created without the umask's restrictions.
    const int fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        return errno == EACCES || errno == EPERM || errno == EROFS ? kAccessDenied : errno;
    }
    ::fchmod(fd, 0666);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? kAlreadyExists : error;
    }
    m_fd = fd;
    return 0;
}
