/*
 * A background thread drains the PushQueue and sends each notice over a ZeroMQ REQ socket. It
 * waits for the answer in polls of at most 100 ms, so Stop is noticed quickly. Each exchange is
 * logged with either the answer or a failure reason, and atomic counters track both outcomes. The
 * socket is created lazily on the first send and discarded after any failure.
 */
#include "tools/adapter-sim/PushSender.h"

#include "tools/adapter-sim/PushQueue.h"
#include "tools/adapter-sim/RequestLog.h"

#include <algorithm>

namespace {

// Bounds both the queue wait and each answer poll, and so bounds how long Stop waits for the
// thread to join.
constexpr std::chrono::milliseconds kPollStep {100};

} // namespace

PushSender::PushSender(zmq::context_t& context, std::string endpoint, PushQueue& queue, RequestLog& log,
    std::chrono::milliseconds answerTimeout)
    : context_(context)
    , endpoint_(std::move(endpoint))
    , queue_(queue)
    , log_(log)
    , answerTimeout_(answerTimeout)
{
}

PushSender::~PushSender()
{
    Stop();
}

void PushSender::Start()
{
    if (thread_.joinable()) {
        return;
    }
    stop_ = false;
    // stop_ is cleared before the thread starts, so Start after Stop runs again; Stop's join
    // leaves thread_ not joinable.
    thread_ = std::thread([this] { Loop(); });
}

void PushSender::Stop()
{
    stop_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
    // Resetting after the join keeps the socket from being destroyed while the thread may still
    // use it. It also drops a socket left by a direct SendOne call.
    socket_.reset();
}

void PushSender::Loop()
{
    while (!stop_) {
        if (auto notice = queue_.Pop(kPollStep)) {
            SendOne(*notice);
        }
    }
    socket_.reset();
}

void PushSender::ResetSocket()
{
    socket_ = std::make_unique<zmq::socket_t>(context_, zmq::socket_type::req);
    // Linger 0 lets a discarded socket close at once without keeping unsent messages. The send
    // time-out stops send from blocking indefinitely when no listener is connected.
    socket_->set(zmq::sockopt::linger, 0);
    socket_->set(zmq::sockopt::sndtimeo, static_cast<int>(answerTimeout_.count()));
    socket_->connect(endpoint_);
}

std::optional<std::string> PushSender::SendOne(const nlohmann::json& notice)
{
    // The replace handler makes dump substitute invalid UTF-8 instead of throwing.
    const std::string text = notice.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The reason is updated as each stage succeeds, so the logged failure names the last stage
    // reached.
    std::string failure = "listener not reachable";
    try {
        if (!socket_) {
            ResetSocket();
        }
        if (socket_->send(zmq::buffer(text), zmq::send_flags::none)) {
            failure = "no answer from the listener";
            auto deadline = std::chrono::steady_clock::now() + answerTimeout_;
            while (!stop_ && std::chrono::steady_clock::now() < deadline) {
                zmq::pollitem_t item {socket_->handle(), 0, ZMQ_POLLIN, 0};
                auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    deadline - std::chrono::steady_clock::now());
                // Each poll waits for the smaller of the time left and 100 ms. A result of 0 means
                // nothing arrived, and the loop rechecks stop_ and the deadline.
                if (zmq::poll(&item, 1, std::clamp(left, std::chrono::milliseconds(0), kPollStep)) == 0) {
                    continue;
                }
                zmq::message_t answer;
                // dontwait is used because poll has already reported a message ready.
                if (socket_->recv(answer, zmq::recv_flags::dontwait)) {
                    ++answered_;
                    log_.Push(text, answer.to_string(), "");
                    return answer.to_string();
                }
            }
        }
    } catch (const zmq::error_t& error) {
        // Errors such as an invalid endpoint in connect, or a failed send, are turned into a
        // logged failure here.
        failure = std::string("push failed: ") + error.what();
    }
    ++unanswered_;
    log_.Push(text, "", failure);
    // A REQ socket would wait for the lost answer for ever: the next notice
    // goes out on a new one.
    socket_.reset();
    return std::nullopt;
}
