#pragma once

#include "link/KdThreadObject.h"
#include "link/ListenerTable.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <zmq.hpp>

// The receiver of the adapter's pushed messages: a thread with a REP socket
// bound on the local machine. Each message is offered to the registered
// listeners (ListenerTable) and the first non-empty answer is sent back; the
// adapter gets an empty message when no listener answers.
//
// After a socket error or a listener's exception the socket is closed,
// re-created and bound again (the message in hand goes unanswered). When the
// endpoint cannot be bound (port in use) the thread says so on standard
// output and tries again after a pause, until it succeeds or is stopped.
class KdZmqReceive final : public KdThreadObject {
public:
    static constexpr const char* kDefaultEndpoint = "tcp://127.0.0.1:9029";
    static constexpr std::chrono::milliseconds kDefaultBindRetryPause {2000};

    // The process-wide receiver, created on first use and never destroyed.
    static KdZmqReceive& Instance();

    explicit KdZmqReceive(std::string endpoint = kDefaultEndpoint,
        std::chrono::milliseconds bindRetryPause = kDefaultBindRetryPause);
    // Stops the thread (waking a blocking receive) before the socket closes.
    ~KdZmqReceive() override;

    // Registers `listener` under `key` (the window's class name), replacing a
    // listener registered before under the same key.
    void AddListener(const std::string& key, ZmqRepListenerImpl* listener);
    // Removes the listener under `key`; once it returns, that listener is not
    // being called and will not be called again.
    void RemoveListener(const std::string& key);

    // The receive loop runs only while listening; set it before Start.
    void SetListening(bool listening) { m_listening = listening; }
    bool listening() const { return m_listening.load(); }

    // The answer to one pushed message: what the receive loop sends back.
    std::string Answer(const std::string& message) { return m_listeners.Answer(message); }

    // The endpoint the socket is bound to once bound (with the port chosen
    // by the system for "tcp://127.0.0.1:*"), else empty.
    std::string boundEndpoint() const;

protected:
    bool Run() override;
    void Wake() override;

private:
    // Creates the socket and binds it, retrying after a pause while the
    // endpoint is taken. Returns false when stopped meanwhile.
    bool OpenSocket();
    // Waits for the retry pause or until stopped. Returns whether still running.
    bool PauseBeforeRetry();
    void ServeMessages();

    std::string m_endpoint;
    std::chrono::milliseconds m_bindRetryPause;
    std::atomic<bool> m_listening {false};
    ListenerTable m_listeners;

    zmq::context_t m_context;
    std::optional<zmq::socket_t> m_socket; // used by the thread only

    mutable std::mutex m_stateMutex;
    std::condition_variable m_wake;
    std::string m_boundEndpoint;
};
