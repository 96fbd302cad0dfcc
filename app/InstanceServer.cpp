#include "app/InstanceServer.h"

#include "platform/TextTrim.h"
#include "platform/ThreadSignalStack.h"

#include <QCoreApplication>
#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

constexpr size_t kMaxRequestLength = 64;
// How long a connected newer process may take to send its request.
constexpr std::chrono::milliseconds kRequestWait {1000};

} // namespace

InstanceServer::InstanceServer(
    QString name, Handlers handlers, std::chrono::milliseconds quitGrace, QObject* parent)
    : QObject(parent)
    , m_name(std::move(name))
    , m_handlers(std::move(handlers))
    , m_quitGrace(quitGrace)
    , m_stopFd(::eventfd(0, EFD_CLOEXEC))
{
}

InstanceServer::~InstanceServer()
{
    if (m_thread.joinable()) {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_stopFd, &one, sizeof(one));
        m_thread.join();
    }
    if (m_listener.Valid()) {
        ::unlink(LocalSocket::PathFor(m_name.toStdString()).c_str());
    }
    if (m_stopFd >= 0) {
        ::close(m_stopFd);
    }
}

bool InstanceServer::Listen()
{
    if (m_thread.joinable()) {
        return true;
    }
    m_listener = LocalSocket::Listen(m_name.toStdString());
    if (!m_listener.Valid() || m_stopFd < 0) {
        return false;
    }
    m_thread = std::thread([this] {
        const ThreadSignalStack signalStack;
        Serve();
    });
    return true;
}

void InstanceServer::Serve()
{
    for (;;) {
        pollfd entries[] = {{m_listener.Fd(), POLLIN, 0}, {m_stopFd, POLLIN, 0}};
        if (::poll(entries, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (entries[1].revents != 0) {
            return;
        }
        const LocalSocket connection = m_listener.Accept();
        if (!connection.Valid() || !connection.PeerIsSameUser()) {
            continue;
        }
        if (Answer(connection)) {
            // The window thread ends the process when it is free; when it is
            // stuck, this thread does after the grace period.
            if (!WaitForStop(m_quitGrace)) {
                Quit();
            }
            return;
        }
    }
}

bool InstanceServer::Answer(const LocalSocket& connection)
{
    int error = 0;
    const std::optional<std::string> line = connection.ReadLine(kMaxRequestLength, kRequestWait, error);
    if (!line) {
        return false;
    }
    // Blanks and a carriage return around the request do not count.
    const std::string request = TrimText(*line, " \t\r");
    const std::string pid = std::to_string(QCoreApplication::applicationPid());
    if (request == "raise") {
        // Posted before the answer, so that the raise is waiting for the
        // window thread by the time the newer process reads it.
        PostToWindowThread(m_handlers.raise);
        connection.Write("ok\n");
    } else if (request == "pid") {
        connection.Write("ok " + pid + "\n");
    } else if (request == "quit") {
        // Answered before the end is posted: the newer process must read
        // the answer before this one is gone.
        connection.Write("ok " + pid + "\n");
        PostToWindowThread([this] { Quit(); });
        return true;
    } else {
        connection.Write("error\n");
    }
    return false;
}

bool InstanceServer::WaitForStop(std::chrono::milliseconds timeout) const
{
    return WaitForFd(m_stopFd, POLLIN, timeout);
}

void InstanceServer::PostToWindowThread(std::function<void()> work)
{
    if (work) {
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
    }
}

void InstanceServer::Quit()
{
    if (!m_quitting.exchange(true) && m_handlers.quit) {
        m_handlers.quit();
    }
}
