#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <zmq.hpp>

class PushQueue;
class RequestLog;

// The push side of the stand-in adapter: a thread that takes notices from
// the queue and sends each, as a request, to the operator program's
// listener. The listener may be absent or slow: a notice left unanswered for
// the answer time-out is given up, and the socket is made anew so that the
// next notice is not stuck behind it.
class PushSender {
public:
    PushSender(zmq::context_t& context, std::string endpoint, PushQueue& queue, RequestLog& log,
        std::chrono::milliseconds answerTimeout);
    ~PushSender();

    PushSender(const PushSender&) = delete;
    PushSender& operator=(const PushSender&) = delete;

    // Starts the thread; a second call does nothing.
    void Start();

    // Stops the thread within about 100 ms, giving up a notice in flight.
    void Stop();

    // Sends one notice and waits for the answer. Returns the answer, or
    // nothing when none came in time (or the sender was stopped). Runs on
    // the calling thread; used by the thread and by tests.
    std::optional<std::string> SendOne(const nlohmann::json& notice);

    uint64_t AnsweredCount() const { return answered_; }
    uint64_t UnansweredCount() const { return unanswered_; }

private:
    void Loop();
    void ResetSocket();

    zmq::context_t& context_;
    std::string endpoint_;
    PushQueue& queue_;
    RequestLog& log_;
    std::chrono::milliseconds answerTimeout_;
    std::unique_ptr<zmq::socket_t> socket_;
    std::thread thread_;
    std::atomic<bool> stop_ {false};
    std::atomic<uint64_t> answered_ {0};
    std::atomic<uint64_t> unanswered_ {0};
};
