/*
 * Serves the adapter's request endpoint on a ROUTER socket. Each ServeOne waits for one multipart
 * message, keeps its routing envelope and passes the body to the dispatcher. After any delay, it
 * sends the reply back with the same envelope, drops it or alters it, as the fault injector
 * chooses. Run repeats ServeOne until the stop flag is set and calls the idle hook after each
 * turn.
 */
#include "tools/adapter-sim/AdapterServer.h"

#include "tools/adapter-sim/RequestDispatcher.h"
#include "tools/adapter-sim/RequestLog.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace {

// Waits out delay in short steps so that a stop request is not held up.
void Wait(std::chrono::milliseconds delay, const std::atomic<bool>* stop)
{
    auto end = std::chrono::steady_clock::now() + delay;
    // A null stop waits out the full delay; a 120 ms delay sleeps 50, 50 and then 20 ms.
    while (std::chrono::steady_clock::now() < end && !(stop && *stop)) {
        auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(50)));
    }
}

// ZeroMQ binds to interfaces, not host names: the operator program's
// "tcp://localhost:PORT" is served on the loopback interface.
std::string BindableEndpoint(const std::string& endpoint)
{
    const std::string host = "tcp://localhost:";
    if (endpoint.rfind(host, 0) == 0) {
        return "tcp://127.0.0.1:" + endpoint.substr(host.size());
    }
    return endpoint;
}

} // namespace

AdapterServer::AdapterServer(zmq::context_t& context, const std::string& endpoint,
    const RequestDispatcher& dispatcher, FaultInjector faults, RequestLog& log,
    std::chrono::milliseconds delay)
    : socket_(context, zmq::socket_type::router)
    , dispatcher_(dispatcher)
    , faults_(faults)
    , log_(log)
    , delay_(delay)
{
    // Linger 0 discards replies still unsent when the socket closes, so shutdown does not wait for
    // them.
    socket_.set(zmq::sockopt::linger, 0);
    socket_.bind(BindableEndpoint(endpoint));
}

std::string AdapterServer::BoundEndpoint() const
{
    return socket_.get(zmq::sockopt::last_endpoint);
}

void AdapterServer::Run(
    const std::atomic<bool>& stop, const std::function<void()>& idle, std::chrono::milliseconds pollInterval)
{
    while (!stop) {
        ServeOne(pollInterval, &stop);
        if (idle) {
            // The idle hook runs after every turn, whether a request was served or the poll timed
            // out.
            idle();
        }
    }
}

bool AdapterServer::ServeOne(std::chrono::milliseconds timeout, const std::atomic<bool>* stop)
{
    zmq::pollitem_t item {socket_.handle(), 0, ZMQ_POLLIN, 0};
    if (zmq::poll(&item, 1, timeout) == 0) {
        return false;
    }

    // A request arrives as routing frames, an empty delimiter, and the body.
    std::vector<zmq::message_t> frames;
    for (bool more = true; more;) {
        zmq::message_t frame;
        // The read does not block; if a frame is missing, the message is given up and counts as
        // not served.
        if (!socket_.recv(frame, zmq::recv_flags::dontwait)) {
            return false;
        }
        more = frame.more();
        frames.push_back(std::move(frame));
    }
    auto delimiter
        = std::find_if(frames.begin(), frames.end(), [](const zmq::message_t& f) { return f.size() == 0; });
    // The body must be exactly one frame after the first empty frame: [identity, "", body] passes.
    // A message with no delimiter or with two body frames is logged and gets no reply.
    if (delimiter == frames.end() || delimiter + 2 != frames.end()) {
        log_.Note("ignored a message that is not a single-frame request (" + std::to_string(frames.size())
            + " frames)");
        return true;
    }

    const std::string request = frames.back().to_string();
    std::string reply = dispatcher_.DispatchText(request);
    // A fault is drawn for every well-formed request, before the delay is waited out.
    FaultInjector::Action action = faults_.Next();
    if (delay_.count() > 0) {
        Wait(delay_, stop);
    }

    std::string note = delay_.count() > 0 ? "delayed " + std::to_string(delay_.count()) + " ms" : "";
    auto addNote = [&](const std::string& text) { note = note.empty() ? text : note + ", " + text; };
    if (action == FaultInjector::Action::Drop) {
        addNote("dropped");
        // A dropped reply is still logged with the full answer, and nothing goes back on the
        // socket.
        log_.Exchange(request, reply, note);
        return true;
    }
    std::string sent = reply;
    if (action == FaultInjector::Action::Corrupt) {
        sent = FaultInjector::Corrupt(reply);
        addNote("corrupted: sent the first half");
    } else if (action == FaultInjector::Action::Oversize) {
        sent = FaultInjector::Oversize(reply);
        addNote("oversize: sent " + std::to_string(sent.size()) + " bytes");
    }
    // Logged before it goes, so that whoever has the reply finds it logged.
    log_.Exchange(request, reply, note);
    // Removing the body leaves the routing frames and the empty delimiter. They are sent back
    // first so that the router delivers the reply to the requester.
    frames.pop_back();
    for (auto& frame : frames) {
        socket_.send(frame, zmq::send_flags::sndmore);
    }
    socket_.send(zmq::buffer(sent), zmq::send_flags::none);
    return true;
}
