/*
 * Measures the adapter link over loopback ZeroMQ. It times a bare REQ/REP round trip as the floor,
 * the same configuration request through AdapterClient, and KdZmqReceive acknowledging pushed
 * messages. ReplyServer answers with one fixed reply from its own thread. Each benchmark builds
 * its server first, then the socket or client that talks to it.
 */
#include "link/AdapterClient.h"
#include "link/KdZmqReceive.h"

#include <benchmark/benchmark.h>
#include <cerrno>
#include <thread>
#include <zmq.hpp>

namespace {

constexpr const char* kConfigRequest
    = R"({"ID":"CLIENT_REQ_CONFIG","RequestTimeStamp":"2024-03-05T09:07:02.0450000+08:00"})";
constexpr const char* kConfigReply = R"({"ID":"ADAPTER_REP_CONFIG","Items":[{"Value":"open_outernet"}]})";

// A REP server on a free loopback port answering every request with one
// fixed reply, until destroyed.
class ReplyServer {
public:
    // Members are built in declaration order, so m_context exists before m_socket is built on it.
    explicit ReplyServer(std::string reply)
        : m_reply(std::move(reply))
        , m_socket(m_context, zmq::socket_type::rep)
    {
        // With linger 0, closing the socket at shutdown does not wait on replies that were never
        // sent.
        m_socket.set(zmq::sockopt::linger, 0);
        m_socket.bind("tcp://127.0.0.1:*");
        m_endpoint = m_socket.get(zmq::sockopt::last_endpoint);
        // The thread starts last, so Serve only ever sees a fully set-up socket.
        m_thread = std::thread([this] { Serve(); });
    }
    ~ReplyServer()
    {
        // Shutting down the context makes the blocked recv in Serve throw ETERM. Without this,
        // join would wait forever.
        m_context.shutdown();
        m_thread.join();
    }

    const std::string& endpoint() const { return m_endpoint; }

private:
    // A REP socket must alternate receive and send, so a recv that yields no message skips the
    // send.
    void Serve()
    {
        try {
            for (;;) {
                zmq::message_t request;
                if (m_socket.recv(request)) {
                    m_socket.send(zmq::buffer(m_reply), zmq::send_flags::none);
                }
            }
        } catch (const zmq::error_t& error) {
            if (error.num() != ETERM) {
                // Any other error is rethrown. Escaping the thread function, it calls
                // std::terminate.
                throw;
            }
        }
    }

    std::string m_reply;
    zmq::context_t m_context;
    zmq::socket_t m_socket;
    std::string m_endpoint;
    std::thread m_thread;
};

// The floor: one request and one reply of the same sizes on a bare socket.
void BM_RawRequestReply(benchmark::State& state)
{
    ReplyServer server(kConfigReply);
    zmq::context_t context;
    // A REQ socket must get each reply before it sends again, and the loop keeps that alternation.
    zmq::socket_t socket(context, zmq::socket_type::req);
    socket.set(zmq::sockopt::linger, 0);
    socket.connect(server.endpoint());
    const std::string request = kConfigRequest;
    for (auto _ : state) {
        socket.send(zmq::buffer(request), zmq::send_flags::none);
        zmq::message_t reply;
        benchmark::DoNotOptimize(socket.recv(reply));
    }
}
// Real time, because most of each iteration is spent waiting on the server thread, not using CPU
// in this one.
BENCHMARK(BM_RawRequestReply)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One CLIENT_REQ_CONFIG through the client: envelope, time stamp,
// serialisation, exchange, parsing and reading; process checks answered
// without looking at /proc.
void BM_AdapterClientRequest(benchmark::State& state)
{
    ReplyServer server(kConfigReply);
    AdapterLinkOptions options;
    options.endpoint = server.endpoint();
    options.processCheck = [](std::string_view) { return true; };
    AdapterClient client(options);
    for (auto _ : state) {
        benchmark::DoNotOptimize(client.CLIENT_REQ_CONFIG());
    }
}
BENCHMARK(BM_AdapterClientRequest)->Unit(benchmark::kMicrosecond)->UseRealTime();

class Acknowledger final : public ZmqRepListenerImpl {
public:
    std::string HandleRequest(const std::string& message) override
    {
        // An empty reply for anything other than WBS_PUB_MSG.
        return message.find("WBS_PUB_MSG") != std::string::npos ? R"({"ID":"WBC_RES_MSG","result":true})"
                                                                : std::string();
    }
};

// Pushed messages acknowledged per second, one after the other as the
// adapter sends them.
void BM_ListenerAcknowledges(benchmark::State& state)
{
    Acknowledger listener;
    KdZmqReceive receiver("tcp://127.0.0.1:*", std::chrono::milliseconds(20));
    receiver.AddListener("KdCloudRemoteFrame", &listener);
    receiver.AddListener("VoDiviravEZUduru", &listener);
    receiver.SetListening(true);
    receiver.Start();
    // A wildcard port is known only after binding, so this spins until the receiver reports the
    // endpoint it bound.
    while (receiver.boundEndpoint().empty()) {
        std::this_thread::yield();
    }
    zmq::context_t context;
    zmq::socket_t adapter(context, zmq::socket_type::req);
    adapter.set(zmq::sockopt::linger, 0);
    adapter.connect(receiver.boundEndpoint());
    const std::string notice = R"({"ID":"WBS_PUB_MSG","content_cn":"","content_en":"maintenance at 18:00",)"
                               R"("pic":"","url":""})";
    for (auto _ : state) {
        adapter.send(zmq::buffer(notice), zmq::send_flags::none);
        zmq::message_t reply;
        benchmark::DoNotOptimize(adapter.recv(reply));
    }
    // One item per acknowledged message, so the report gives acknowledgements per second.
    state.SetItemsProcessed(state.iterations());
    // Stopped explicitly before the local sockets and listener go out of scope.
    receiver.Stop();
}
BENCHMARK(BM_ListenerAcknowledges)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
