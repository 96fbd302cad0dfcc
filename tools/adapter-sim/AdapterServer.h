#pragma once

#include "tools/adapter-sim/FaultInjector.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <zmq.hpp>

class RequestDispatcher;
class RequestLog;

// The request side of the stand-in adapter: answers each request on the
// request endpoint through the dispatcher, with the configured delay and
// faults, and logs every exchange.
//
// It speaks to the operator program's REQ socket as a reply server would,
// but over a ROUTER socket, which may leave a request unanswered (a dropped
// reply) and still take the next one.
class AdapterServer {
public:
    // Binds endpoint at once. Throws zmq::error_t when it cannot be bound.
    AdapterServer(zmq::context_t& context, const std::string& endpoint, const RequestDispatcher& dispatcher,
        FaultInjector faults, RequestLog& log, std::chrono::milliseconds delay);

    AdapterServer(const AdapterServer&) = delete;
    AdapterServer& operator=(const AdapterServer&) = delete;

    // The endpoint actually bound (with the port filled in for "tcp://...:*").
    std::string BoundEndpoint() const;

    // Serves requests until stop is set, calling idle between requests and
    // at least every pollInterval.
    void Run(const std::atomic<bool>& stop, const std::function<void()>& idle,
        std::chrono::milliseconds pollInterval = std::chrono::milliseconds(100));

    // Serves the one request that arrives within timeout, if any. Returns
    // whether a request was served (answered, dropped or corrupted).
    bool ServeOne(std::chrono::milliseconds timeout, const std::atomic<bool>* stop = nullptr);

private:
    zmq::socket_t socket_;
    const RequestDispatcher& dispatcher_;
    FaultInjector faults_;
    RequestLog& log_;
    std::chrono::milliseconds delay_;
};
