#pragma once

#include "link/AdapterLinkOptions.h"

#include <optional>
#include <string>
#include <string_view>
#include <zmq.hpp>

// The request/reply connection to the adapter: one ZeroMQ REQ socket,
// connected once and never re-created. Correlated, relaxed requests let a new
// request go out after a time-out while a late reply to the abandoned one is
// dropped by the socket, never taken for the next reply.
class AdapterRequestChannel {
public:
    // Replies of this size or more are refused: they do not fit the reply
    // buffer the adapter's protocol is sized for, terminating zero included.
    static constexpr size_t kReplyBufferSize = 102400;

    // Creates the context and the socket, sets the receive time-out, linger,
    // correlation and relaxed mode (in that order) and connects. Throws
    // zmq::error_t when the library fails.
    explicit AdapterRequestChannel(AdapterLinkOptions options = {});
    ~AdapterRequestChannel();
    AdapterRequestChannel(const AdapterRequestChannel&) = delete;
    AdapterRequestChannel& operator=(const AdapterRequestChannel&) = delete;

    // Sends `request` as one message and waits for the reply.
    //
    // Returns the reply text, or nothing when neither adapter process runs
    // (nothing is sent), when the send would block, when no reply came within
    // the receive time-out ("adapter server is error" is written to standard
    // output) or when the reply is too large for the reply buffer. Throws
    // zmq::error_t on any other library failure.
    std::optional<std::string> Exchange(std::string_view request);

    const AdapterLinkOptions& options() const { return m_options; }

private:
    AdapterLinkOptions m_options;
    zmq::context_t m_context;
    zmq::socket_t m_socket;
};
