#pragma once

#include <chrono>
#include <optional>
#include <string>

// Waits until `fd` is ready for `events` (poll's flags) or `timeout` has
// passed, going on after interrupting signals without extending the wait.
// Returns true when it became ready.
bool WaitForFd(int fd, short events, std::chrono::milliseconds timeout);

// A stream socket on a path of the local file system, owned: it is closed
// when the object goes. Not copyable; moving hands the socket over.
//
// A name that is not an absolute path lives in the folder of temporary files,
// so the program and Qt's local sockets reach the same socket for one name.
class LocalSocket {
public:
    LocalSocket() = default;
    explicit LocalSocket(int fd)
        : m_fd(fd)
    {
    }
    ~LocalSocket();
    LocalSocket(const LocalSocket&) = delete;
    LocalSocket& operator=(const LocalSocket&) = delete;
    LocalSocket(LocalSocket&& other) noexcept;
    LocalSocket& operator=(LocalSocket&& other) noexcept;

    // The file system path of the socket that `name` stands for.
    static std::string PathFor(const std::string& name);

    // Listens on `name`, replacing a socket file that a process left behind.
    // Only the user who runs the program may connect. Returns an invalid
    // socket when the socket cannot be made.
    static LocalSocket Listen(const std::string& name);

    // Connects to `name` within `timeout`. Returns an invalid socket and the
    // reason (errno) in `error` when nobody answers.
    static LocalSocket Connect(const std::string& name, std::chrono::milliseconds timeout, int& error);

    bool Valid() const { return m_fd >= 0; }
    int Fd() const { return m_fd; }

    // Takes the next waiting connection, or an invalid socket.
    LocalSocket Accept() const;

    // Whether the peer runs as the same user as this process.
    bool PeerIsSameUser() const;

    // Reads one line of at most `maxLength` bytes within `timeout`. Returns
    // the line without its end, or nothing when the line is longer, the peer
    // closed first or the time ran out (errno-like reason in `error`).
    std::optional<std::string> ReadLine(
        size_t maxLength, std::chrono::milliseconds timeout, int& error) const;

    // Writes all of `text`. Returns false when the peer is gone.
    bool Write(const std::string& text) const;

private:
    int m_fd = -1;
};
