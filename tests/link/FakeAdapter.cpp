/*
 * A REP socket on its own thread records each request under a mutex and answers with the handler's
 * result. The constructor binds and reads the endpoint before Serve starts. The destructor shuts
 * the context down, which makes the blocking receive throw ETERM; Serve ends on that error, so
 * join returns.
 */
#include "FakeAdapter.h"

#include <cerrno>

FakeAdapter::FakeAdapter(Handler handler)
    : m_handler(std::move(handler))
    , m_socket(m_context, zmq::socket_type::rep)
{
    m_socket.set(zmq::sockopt::linger, 0);
    // Port "*" lets the system pick a free port, and last_endpoint then gives the address that was
    // actually bound.
    m_socket.bind("tcp://127.0.0.1:*");
    m_endpoint = m_socket.get(zmq::sockopt::last_endpoint);
    m_thread = std::thread(&FakeAdapter::Serve, this);
}

FakeAdapter::~FakeAdapter()
{
    m_context.shutdown();
    m_thread.join();
}

std::vector<std::string> FakeAdapter::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

void FakeAdapter::clearRequests()
{
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

void FakeAdapter::Serve()
{
    try {
        for (;;) {
            zmq::message_t request;
            if (!m_socket.recv(request)) {
                continue;
            }
            const std::string text = request.to_string();
            {
                std::lock_guard lock(m_mutex);
                m_requests.push_back(text);
            }
            const std::string reply = m_handler(text);
            m_socket.send(zmq::buffer(reply), zmq::send_flags::none);
        }
    } catch (const zmq::error_t& error) {
        if (error.num() != ETERM) {
            throw;
        }
    }
}

AdapterLinkOptions FakeProcesses::Options(const FakeAdapter& adapter, int receiveTimeoutMs) const
{
    AdapterLinkOptions options;
    options.endpoint = adapter.endpoint();
    options.receiveTimeoutMs = receiveTimeoutMs;
    // The lambda captures this and looks names up at call time, so Start and Stop take effect at
    // once, and the FakeProcesses object must outlive every client built from these options.
    options.processCheck = [this](std::string_view name) { return m_running.count(std::string(name)) > 0; };
    return options;
}
