#pragma once

#include "link/AdapterLinkOptions.h"

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>
#include <zmq.hpp>

// An adapter stand-in inside the test process: a REP socket on a free
// loopback port, answering each request with what the handler returns. The
// handler runs on the fake's own thread and may block to play a silent
// adapter.
class FakeAdapter {
public:
    using Handler = std::function<std::string(const std::string& request)>;

    explicit FakeAdapter(Handler handler);
    ~FakeAdapter();
    FakeAdapter(const FakeAdapter&) = delete;
    FakeAdapter& operator=(const FakeAdapter&) = delete;

    const std::string& endpoint() const { return m_endpoint; }

    // The requests received so far, in order.
    std::vector<std::string> requests() const;
    void clearRequests();

private:
    void Serve();

    Handler m_handler;
    zmq::context_t m_context;
    zmq::socket_t m_socket;
    std::string m_endpoint;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};

// The processes a test pretends to run.
class FakeProcesses {
public:
    FakeProcesses(std::initializer_list<std::string> running)
        : m_running(running)
    {
    }

    void Start(const std::string& name) { m_running.insert(name); }
    void Stop(const std::string& name) { m_running.erase(name); }
    void StopAll() { m_running.clear(); }

    // Options that reach `adapter` with a short time-out and see only these
    // processes. The object must outlive the client.
    AdapterLinkOptions Options(const FakeAdapter& adapter, int receiveTimeoutMs = 2000) const;

private:
    std::set<std::string> m_running;
};
