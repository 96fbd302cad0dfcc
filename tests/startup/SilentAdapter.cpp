/*
 * Stops the adapter process on construction and lets it run again once, tracked by m_stopped.
 * WaitForWaitingRequest polls the kernel's TCP tables every 20 ms for an established connection on
 * local port 9026 whose receive queue is not empty.
 */
#include "SilentAdapter.h"

#include <QDeadlineTimer>
#include <QThread>
#include <fstream>
#include <signal.h>
#include <sstream>
#include <string>

namespace {

constexpr unsigned long kRequestPort = 9026;
constexpr const char* kEstablished = "01";

// Whether a connection to the request port holds bytes that its reader has
// not taken, in one of the kernel's connection tables.
bool UnreadBytesAtRequestPort(const char* table)
{
    std::ifstream file(table);
    std::string line;
    // Skips the header line.
    std::getline(file, line);
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        std::string slot;
        std::string local;
        std::string remote;
        std::string state;
        std::string queues;
        fields >> slot >> local >> remote >> state >> queues;
        const auto colon = local.rfind(':');
        // The queues field is "tx:rx"; the part after the colon is the receive queue.
        const auto queueColon = queues.find(':');
        // The tables write ports and queue lengths in hexadecimal.
        if (colon == std::string::npos || queueColon == std::string::npos || state != kEstablished
            || std::stoul(local.substr(colon + 1), nullptr, 16) != kRequestPort) {
            continue;
        }
        if (std::stoul(queues.substr(queueColon + 1), nullptr, 16) > 0) {
            return true;
        }
    }
    return false;
}

} // namespace

SilentAdapter::SilentAdapter(const SimProcess& adapter)
    : m_pid(adapter.Pid())
{
    ::kill(m_pid, SIGSTOP);
}

SilentAdapter::~SilentAdapter()
{
    Resume();
}

void SilentAdapter::Resume()
{
    if (m_stopped) {
        ::kill(m_pid, SIGCONT);
        m_stopped = false;
    }
}

bool SilentAdapter::WaitForWaitingRequest(int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!UnreadBytesAtRequestPort("/proc/net/tcp") && !UnreadBytesAtRequestPort("/proc/net/tcp6")) {
        if (deadline.hasExpired()) {
            return false;
        }
        // Polls every 20 ms until the deadline.
        QThread::msleep(20);
    }
    return true;
}
