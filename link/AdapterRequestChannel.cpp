/*
 * Sends one request at a time over the REQ socket and turns each outcome into either a reply or
 * nothing. The checks run in order: the adapter process, then operator silence, then the send,
 * then a receive bounded by the time-out. A completed or timed-out receive updates the shared
 * liveness record.
 */
#include "link/AdapterRequestChannel.h"

#include "link/LinkErrorOutput.h"

#include <cerrno>

namespace {

constexpr const char* kAdapterProcess = "KdCloudAdapter.exe";
constexpr const char* kAdapterProcessAlias = "ZuZorodid.exe";
constexpr const char* kNoReply = "adapter server is error";

// Runs a socket call again when a signal interrupted it: the UI process gets
// signals (child processes ending, profilers) that must not fail a request.
template<typename Call> auto RetryOnInterrupt(Call call)
{
    for (;;) {
        try {
            return call();
        } catch (const zmq::error_t& error) {
            // Any error other than EINTR goes on to the caller. An interrupted call starts over,
            // with no limit on retries.
            if (error.num() != EINTR) {
                throw;
            }
        }
    }
}

} // namespace

AdapterRequestChannel::AdapterRequestChannel(
    AdapterLinkOptions options, AdapterRequestKind kind, std::shared_ptr<AdapterLiveness> liveness)
    : m_options(std::move(options))
    , m_kind(kind)
    , m_liveness(liveness ? std::move(liveness) : AdapterLiveness::ForEndpoint(m_options.endpoint))
    , m_socket(m_context, zmq::socket_type::req)
{
    m_socket.set(zmq::sockopt::rcvtimeo, m_options.receiveTimeoutMs);
    m_socket.set(zmq::sockopt::linger, 0);
    m_socket.set(zmq::sockopt::req_correlate, 1);
    m_socket.set(zmq::sockopt::req_relaxed, 1);
    m_socket.connect(m_options.endpoint);
}

// The socket must close before the context terminates; members are destroyed
// in reverse order, which does exactly that.
AdapterRequestChannel::~AdapterRequestChannel() = default;

std::optional<std::string> AdapterRequestChannel::Exchange(std::string_view request)
{
    if (!m_options.AnyRunning({kAdapterProcess, kAdapterProcessAlias})) {
        return std::nullopt;
    }
    if (m_kind == AdapterRequestKind::Operator && m_liveness->IsSilent()) {
        WriteLinkLine(kNoReply);
        return std::nullopt;
    }
    const auto sent
        = RetryOnInterrupt([&] { return m_socket.send(zmq::buffer(request.data(), request.size())); });
    // cppzmq's send returns no value when the call would block; nothing went out then, and
    // liveness is left as it was.
    if (!sent) {
        return std::nullopt;
    }
    zmq::message_t reply;
    const auto received = RetryOnInterrupt([&] { return m_socket.recv(reply); });
    // An empty receive result means the receive time-out passed without a reply.
    if (!received) {
        m_liveness->MarkSilent();
        WriteLinkLine(kNoReply);
        return std::nullopt;
    }
    // The answer is recorded before the size check, so even a refused, oversized reply ends the
    // silence. For example, a reply of 102400 bytes is refused and one of 102399 bytes is
    // accepted.
    m_liveness->RecordAnswer();
    if (reply.size() >= kReplyBufferSize) {
        WriteLinkLine("adapter reply of " + std::to_string(reply.size()) + " bytes is too large, ignored");
        return std::nullopt;
    }
    return reply.to_string();
}
