#pragma once

#include "link/AdapterLinkOptions.h"
#include "link/AdapterLiveness.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <zmq.hpp>

// Who sends through a channel, which decides whether it waits for an adapter
// known to be silent (AdapterLiveness).
enum class AdapterRequestKind {
    // Requests of the operator's own actions (the windows' process-wide
    // client): while the adapter is silent they fail at once, exactly as a
    // time-out fails, without being sent.
    Operator,
    // Requests that find out whether the adapter answers again (the status
    // worker's own client): always sent and waited for; a reply ends the
    // silence for every client of the same record.
    Probe,
};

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
    // correlation and relaxed mode (in that order) and connects. Without a
    // `liveness` record the channel shares the endpoint's
    // (AdapterLiveness::ForEndpoint). Throws zmq::error_t when the library
    // fails.
    explicit AdapterRequestChannel(AdapterLinkOptions options = {},
        AdapterRequestKind kind = AdapterRequestKind::Operator,
        std::shared_ptr<AdapterLiveness> liveness = {});
    ~AdapterRequestChannel();
    AdapterRequestChannel(const AdapterRequestChannel&) = delete;
    AdapterRequestChannel& operator=(const AdapterRequestChannel&) = delete;

    // Sends `request` as one message and waits for the reply.
    //
    // Returns the reply text, or nothing when neither adapter process runs
    // (nothing is sent), when the send would block, when no reply came within
    // the receive time-out ("adapter server is error" is written to standard
    // output, and the adapter becomes silent), when an operator channel
    // finds the adapter silent (the same text, nothing is sent, no wait) or
    // when the reply is too large for the reply buffer. Any reply ends the
    // silence. Throws zmq::error_t on any other library failure.
    std::optional<std::string> Exchange(std::string_view request);

    const AdapterLinkOptions& options() const { return m_options; }
    AdapterRequestKind kind() const { return m_kind; }
    AdapterLiveness& liveness() const { return *m_liveness; }

private:
    AdapterLinkOptions m_options;
    AdapterRequestKind m_kind;
    std::shared_ptr<AdapterLiveness> m_liveness;
    zmq::context_t m_context;
    zmq::socket_t m_socket;
};
