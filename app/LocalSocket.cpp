/*
 * Wraps Unix-domain stream sockets on file system paths. The listening side binds, restricts the
 * file to its owner and hands out nonblocking accepted connections; the connecting side connects
 * within a time limit. Each LocalSocket owns one descriptor, closed on destruction or when another
 * is moved over it, and -1 marks an invalid one. Waits for reading, writing and connecting go
 * through WaitForFd, which polls against a fixed deadline, so an interrupting signal does not
 * stretch a wait.
 */
#include "app/LocalSocket.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {

// Fills a socket address for `path`; false when the path is too long for one.
bool AddressFor(const std::string& path, sockaddr_un& address)
{
    // Cleared first, so a rejected path still leaves a zeroed address behind.
    address = {};
    address.sun_family = AF_UNIX;
    // The path must fit together with its terminating zero, so a path exactly as long as sun_path
    // is rejected; an empty path is rejected too.
    if (path.empty() || path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

} // namespace

bool WaitForFd(int fd, short events, std::chrono::milliseconds timeout)
{
    pollfd entry {fd, events, 0};
    // The deadline is fixed once; after an EINTR the next poll gets only what is left, and a
    // deadline already passed becomes a zero timeout, so poll just checks once.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        const int ready = ::poll(&entry, 1, static_cast<int>(std::max<int64_t>(left.count(), 0)));
        if (ready > 0) {
            return true;
        }
        // Zero means the time ran out; any error other than EINTR also ends the wait as not ready.
        if (ready == 0 || errno != EINTR) {
            return false;
        }
    }
}

LocalSocket::~LocalSocket()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

LocalSocket::LocalSocket(LocalSocket&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
{
}

LocalSocket& LocalSocket::operator=(LocalSocket&& other) noexcept
{
    // Guarded so that moving a socket onto itself does not close the descriptor it keeps.
    if (this != &other) {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        // The source is left at -1, so its destructor closes nothing.
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

std::string LocalSocket::PathFor(const std::string& name)
{
    // An absolute name is the path itself; any other name, the empty one included, is joined to
    // the folder that std::filesystem::temp_directory_path reports.
    if (!name.empty() && name.front() == '/') {
        return name;
    }
    return (std::filesystem::temp_directory_path() / name).string();
}

LocalSocket LocalSocket::Listen(const std::string& name)
{
    const std::string path = PathFor(name);
    sockaddr_un address {};
    if (!AddressFor(path, address)) {
        return {};
    }
    LocalSocket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket.Valid()) {
        return {};
    }
    ::unlink(path.c_str());
    // The chmod to owner read and write runs right after bind, before listen, so other users
    // cannot connect; the backlog of 8 bounds the connections waiting to be accepted. A failure in
    // any step returns an invalid socket, and the returned temporary closes the descriptor.
    if (::bind(socket.m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0
        || ::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0 || ::listen(socket.m_fd, 8) != 0) {
        return {};
    }
    return socket;
}

LocalSocket LocalSocket::Connect(const std::string& name, std::chrono::milliseconds timeout, int& error)
{
    sockaddr_un address {};
    if (!AddressFor(PathFor(name), address)) {
        error = ENAMETOOLONG;
        return {};
    }
    // Nonblocking, so connect cannot block past the timeout; the socket stays nonblocking for the
    // later reads and writes.
    LocalSocket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!socket.Valid()) {
        error = errno;
        return {};
    }
    if (::connect(socket.m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
        return socket;
    }
    // On Linux a Unix-domain connect to a listener whose queue is full fails with EAGAIN on a
    // nonblocking socket.
    if (errno != EINPROGRESS && errno != EAGAIN) {
        error = errno;
        return {};
    }
    // A listener whose queue is full lets the connection wait.
    if (!WaitForFd(socket.m_fd, POLLOUT, timeout)) {
        error = ETIMEDOUT;
        return {};
    }
    int result = 0;
    socklen_t length = sizeof(result);
    // Becoming writable only ends the wait; SO_ERROR tells whether the connection succeeded. When
    // getsockopt itself fails, errno is the reported reason.
    if (::getsockopt(socket.m_fd, SOL_SOCKET, SO_ERROR, &result, &length) != 0 || result != 0) {
        error = result != 0 ? result : errno;
        return {};
    }
    return socket;
}

LocalSocket LocalSocket::Accept() const
{
    // A failed accept4 returns -1, which becomes an invalid socket. The new connection is
    // nonblocking, so ReadLine and Write never hang on a silent peer.
    return LocalSocket(::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
}

bool LocalSocket::PeerIsSameUser() const
{
    ucred peer {};
    socklen_t length = sizeof(peer);
    // SO_PEERCRED gives the peer's credentials as of its connect; when the query fails the peer
    // counts as another user.
    return ::getsockopt(m_fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::getuid();
}

std::optional<std::string> LocalSocket::ReadLine(
    size_t maxLength, std::chrono::milliseconds timeout, int& error) const
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::string line;
    // At most maxLength bytes plus the newline are taken: with 64, a 64-byte line followed by a
    // newline is returned, while a 65th byte ends the loop with EMSGSIZE.
    while (line.size() <= maxLength) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !WaitForFd(m_fd, POLLIN, left)) {
            error = ETIMEDOUT;
            return std::nullopt;
        }
        char c = 0;
        // One byte per recv, so nothing after the newline is taken from the socket.
        const ssize_t got = ::recv(m_fd, &c, 1, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (got <= 0) {
            // End of stream before a newline is reported as ECONNRESET.
            error = got == 0 ? ECONNRESET : errno;
            return std::nullopt;
        }
        if (c == '\n') {
            return line;
        }
        line += c;
    }
    error = EMSGSIZE;
    return std::nullopt;
}

bool LocalSocket::Write(const std::string& text) const
{
    size_t sent = 0;
    while (sent < text.size()) {
        // MSG_NOSIGNAL turns a closed peer into an EPIPE error instead of a SIGPIPE that would end
        // the process.
        const ssize_t n = ::send(m_fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 && errno == EAGAIN) {
            // A full send buffer gets up to one second for each stall; a send returning zero
            // counts as failure below.
            if (!WaitForFd(m_fd, POLLOUT, std::chrono::seconds(1))) {
                return false;
            }
            continue;
        }
        if (n <= 0) {
            return false;
        }
        sent += static_cast<size_t>(n);
    }
    return true;
}
