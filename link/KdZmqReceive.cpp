/*
 * Runs the adapter's push receiver on a KdThreadObject thread. Run opens and binds the REP socket
 * through OpenSocket, which waits in PauseBeforeRetry after each failed bind. It then hands the
 * socket to ServeMessages, which answers each request through the listener table. An error other
 * than termination drops the socket and makes Run return true, so the thread binds again. Wake
 * notifies the condition variable and shuts the context down, ending both a retry pause and a
 * blocked receive.
 */
#include "link/KdZmqReceive.h"

#include "link/LinkErrorOutput.h"

#include <cerrno>

KdZmqReceive& KdZmqReceive::Instance()
{
    // Allocated and never deleted, so no destructor runs for it at process exit.
    static KdZmqReceive* const receiver = new KdZmqReceive();
    return *receiver;
}

KdZmqReceive::KdZmqReceive(std::string endpoint, std::chrono::milliseconds bindRetryPause)
    : m_endpoint(std::move(endpoint))
    , m_bindRetryPause(bindRetryPause)
{
}

KdZmqReceive::~KdZmqReceive()
{
    Stop();
}

void KdZmqReceive::AddListener(const std::string& key, ZmqRepListenerImpl* listener)
{
    m_listeners.Add(key, listener);
}

void KdZmqReceive::RemoveListener(const std::string& key)
{
    m_listeners.Remove(key);
}

std::string KdZmqReceive::boundEndpoint() const
{
    std::lock_guard lock(m_stateMutex);
    return m_boundEndpoint;
}

void KdZmqReceive::Wake()
{
    {
        std::lock_guard lock(m_stateMutex);
        // Notified under the mutex, so a PauseBeforeRetry between its running check and its wait
        // cannot miss the wake.
        m_wake.notify_all();
    }
    // Ends a receive that waits without limit; the context is not used again.
    m_context.shutdown();
}

bool KdZmqReceive::PauseBeforeRetry()
{
    std::unique_lock lock(m_stateMutex);
    // The predicate rechecks running, so a wake that came before the wait ends it at once.
    m_wake.wait_for(lock, m_bindRetryPause, [this] { return !running(); });
    return running();
}

bool KdZmqReceive::OpenSocket()
{
    bool reported = false;
    while (running()) {
        try {
            m_socket.emplace(m_context, zmq::socket_type::rep);
            // -1 makes recv wait without limit; only the context shutdown in Wake ends such a
            // wait.
            m_socket->set(zmq::sockopt::rcvtimeo, -1);
            // Linger 0 lets the socket close at once, dropping an answer not yet sent.
            m_socket->set(zmq::sockopt::linger, 0);
            m_socket->bind(m_endpoint);
            std::lock_guard lock(m_stateMutex);
            m_boundEndpoint = m_socket->get(zmq::sockopt::last_endpoint);
            // reported is true only after a failed bind, so success is printed only when a failure
            // was printed before.
            if (reported) {
                WriteLinkLine("listener bound to " + m_boundEndpoint);
            }
            return true;
        } catch (const zmq::error_t& error) {
            m_socket.reset();
            // ETERM means Wake shut the context down, so the thread stops without a report.
            if (error.num() == ETERM) {
                return false;
            }
            if (!reported) {
                WriteLinkLine("listener cannot bind " + m_endpoint + ": " + error.what() + "; retrying every "
                    + std::to_string(m_bindRetryPause.count()) + " ms");
                reported = true;
            }
        }
        if (!PauseBeforeRetry()) {
            return false;
        }
    }
    return false;
}

void KdZmqReceive::ServeMessages()
{
    while (m_listening.load() && running()) {
        zmq::message_t request;
        try {
            // An empty result means no message arrived; the loop checks the flags again.
            if (!m_socket->recv(request)) {
                continue;
            }
        } catch (const zmq::error_t& error) {
            if (error.num() == EINTR) {
                continue;
            }
            throw;
        }
        // A REP socket must send one reply for each request, so even an empty answer is sent.
        const std::string answer = Answer(request.to_string());
        // A send that would block loses the answer; nothing else to do.
        (void)m_socket->send(zmq::buffer(answer), zmq::send_flags::none);
    }
}

bool KdZmqReceive::Run()
{
    if (!m_listening.load()) {
        return false;
    }
    try {
        // A socket kept from an earlier round is reused; only an error below clears it.
        if (!m_socket && !OpenSocket()) {
            return false;
        }
        ServeMessages();
        // ServeMessages returns only when listening or running has ended, so the thread's loop
        // ends too.
        return false;
    } catch (const zmq::error_t& error) {
        if (error.num() == ETERM) {
            return false;
        }
        WriteLinkLine(std::string("listener error: ") + error.what() + "; binding again");
    } catch (const std::exception& error) {
        WriteLinkLine("listener error: " + LinkErrorText(error) + "; binding again");
    }
    // Dropped so that the next Run creates and binds a new socket.
    m_socket.reset();
    {
        std::lock_guard lock(m_stateMutex);
        m_boundEndpoint.clear();
    }
    return true;
}
