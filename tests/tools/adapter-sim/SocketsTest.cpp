// The request server and the push sender on real sockets, on ports the
// system picks, so these tests need no fixed port.

#include "SimFixture.h"
#include "tools/adapter-sim/AdapterServer.h"
#include "tools/adapter-sim/PushSender.h"
#include "tools/adapter-sim/RequestLog.h"

#include <sstream>
#include <thread>
#include <zmq.hpp>

using nlohmann::json;
using namespace std::chrono_literals;

namespace {

// A request socket set up as the operator program sets up its own.
zmq::socket_t ClientSocket(
    zmq::context_t& context, const std::string& endpoint, std::chrono::milliseconds timeout)
{
    // rcvtimeo makes recv give up after the timeout instead of blocking, and linger 0 lets the
    // socket close without waiting for unsent messages.
    zmq::socket_t socket(context, zmq::socket_type::req);
    socket.set(zmq::sockopt::rcvtimeo, static_cast<int>(timeout.count()));
    socket.set(zmq::sockopt::linger, 0);
    // req_relaxed lets a new request go out after an unanswered one. req_correlate tags each
    // request, so a late reply to an earlier request is discarded instead of being read as the
    // current answer.
    socket.set(zmq::sockopt::req_correlate, 1);
    socket.set(zmq::sockopt::req_relaxed, 1);
    socket.connect(endpoint);
    return socket;
}

std::optional<std::string> Request(zmq::socket_t& socket, const std::string& text)
{
    socket.send(zmq::buffer(text), zmq::send_flags::none);
    zmq::message_t reply;
    // cppzmq returns an empty result when the receive timeout passes.
    if (!socket.recv(reply))
        return std::nullopt;
    return reply.to_string();
}

} // namespace

class ServerSocketTest : public SimFixture {
protected:
    void StartServer(FaultInjector faults, std::chrono::milliseconds delay = 0ms)
    {
        // Port * lets the system choose; BoundEndpoint reports the address actually bound, for the
        // client to connect to.
        server.emplace(context, "tcp://127.0.0.1:*", dispatcher, faults, log, delay);
        endpoint = server->BoundEndpoint();
        // The server runs on its own thread until stop is set.
        thread = std::thread([this] { server->Run(stop, nullptr, 20ms); });
    }

    ~ServerSocketTest() override
    {
        // Stopping and joining here ends the server thread before the server and context members
        // are destroyed.
        stop = true;
        if (thread.joinable())
            thread.join();
    }

    // Declared first so it is destroyed last: the context cannot shut down while the server's
    // socket is still open.
    zmq::context_t context;
    std::ostringstream logText;
    RequestLog log {logText};
    std::optional<AdapterServer> server;
    std::string endpoint;
    std::atomic<bool> stop {false};
    std::thread thread;
};

TEST_F(ServerSocketTest, AnswersAndLogsEachRequest)
{
    StartServer(FaultInjector(FaultRate(), FaultRate(), FaultRate(), 1));
    auto client = ClientSocket(context, endpoint, 2000ms);
    auto reply = Request(client, R"({"ID":"CLIENT_REQ_DEVICEINFOLOCAL","RequestTimeStamp":"x"})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(json::parse(*reply)["uuid"], options.uuid);
    ASSERT_TRUE(Request(client, R"({"ID":"CLIENT_REQ_GETIP"})"));
    // The thread is joined before the log text is read, so the server has finished writing it.
    stop = true;
    thread.join();
    std::string text = logText.str();
    EXPECT_NE(text.find("REQ {\"ID\":\"CLIENT_REQ_DEVICEINFOLOCAL\""), std::string::npos);
    EXPECT_NE(text.find("\"ID\":\"ADAPTER_REP_GETIP\""), std::string::npos);
}

TEST_F(ServerSocketTest, DroppedReplyTimesOutAndTheNextRequestIsAnswered)
{
    StartServer(FaultInjector(FaultRate::EveryNth(2), FaultRate(), FaultRate(), 1));
    auto client = ClientSocket(context, endpoint, 300ms);
    EXPECT_TRUE(Request(client, R"({"ID":"CLIENT_REQ_GETINTERVAL"})"));
    // Drop hits every second reply, so this one gets no answer within 300 ms.
    EXPECT_FALSE(Request(client, R"({"ID":"CLIENT_REQ_GETIP"})"));
    // The relaxed socket may send again after the lost reply.
    auto third = Request(client, R"({"ID":"CLIENT_REQ_DEVICEINFOLOCAL"})");
    ASSERT_TRUE(third);
    EXPECT_EQ(json::parse(*third)["ID"], "ADAPTER_REP_DEVICEINFOLOCAL");
    EXPECT_NE(logText.str().find("[dropped]"), std::string::npos);
}

TEST_F(ServerSocketTest, LateReplyIsNeverTakenForTheNextOne)
{
    StartServer(FaultInjector(FaultRate(), FaultRate(), FaultRate(), 1), 400ms);
    auto impatient = ClientSocket(context, endpoint, 100ms);
    // The server waits 400 ms before each reply, so the 100 ms client gives up.
    EXPECT_FALSE(Request(impatient, R"({"ID":"CLIENT_REQ_GETIP"})"));
    impatient.set(zmq::sockopt::rcvtimeo, 2000);
    // The late GETIP reply arrives before this one and is discarded by correlation, so the reply
    // read belongs to GETINTERVAL.
    auto reply = Request(impatient, R"({"ID":"CLIENT_REQ_GETINTERVAL"})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(json::parse(*reply)["ID"], "ADAPTER_REP_GETINTERVAL");
}

TEST_F(ServerSocketTest, CorruptedReplyIsNotJson)
{
    StartServer(FaultInjector(FaultRate(), FaultRate::EveryNth(1), FaultRate(), 1));
    auto client = ClientSocket(context, endpoint, 2000ms);
    auto reply = Request(client, R"({"ID":"CLIENT_REQ_GETIP"})");
    ASSERT_TRUE(reply);
    EXPECT_TRUE(json::parse(*reply, nullptr, false).is_discarded()) << *reply;
    EXPECT_NE(logText.str().find("corrupted"), std::string::npos);
}

TEST_F(ServerSocketTest, OversizeReplyIsTheWholeReplyPaddedToTheRefusedSize)
{
    // Oversize hits every reply, and the padding still leaves the reply's ID readable.
    StartServer(FaultInjector(FaultRate(), FaultRate(), FaultRate::EveryNth(1), 1));
    auto client = ClientSocket(context, endpoint, 2000ms);
    auto reply = Request(client, R"({"ID":"CLIENT_REQ_GETIP"})");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->size(), FaultInjector::kOversizeBytes);
    EXPECT_EQ(json::parse(*reply)["ID"], "ADAPTER_REP_GETIP");
    EXPECT_NE(logText.str().find("oversize: sent 102400 bytes"), std::string::npos) << logText.str();
}

class PushSenderTest : public ::testing::Test {
protected:
    // A listener on a port the system picks, answering like the operator program.
    std::string BindListener()
    {
        listener.emplace(context, zmq::socket_type::rep);
        listener->set(zmq::sockopt::linger, 0);
        // The first bind takes a system-picked port; later binds reuse the stored endpoint, so a
        // sender already pointed there can reach it.
        listener->bind(endpoint.empty() ? "tcp://127.0.0.1:*" : endpoint);
        endpoint = listener->get(zmq::sockopt::last_endpoint);
        return endpoint;
    }

    std::optional<json> Receive(std::chrono::milliseconds timeout)
    {
        listener->set(zmq::sockopt::rcvtimeo, static_cast<int>(timeout.count()));
        zmq::message_t message;
        if (!listener->recv(message))
            return std::nullopt;
        json notice = json::parse(message.to_string());
        // A REP socket must answer before it can receive again, so each notice gets the reply the
        // sender waits for.
        listener->send(zmq::str_buffer(R"({"ID":"WBC_RES_MSG","result":true})"));
        return notice;
    }

    zmq::context_t context;
    std::optional<zmq::socket_t> listener;
    std::string endpoint;
    std::ostringstream logText;
    RequestLog log {logText};
    PushQueue queue;
};

TEST_F(PushSenderTest, AbsentListenerIsGivenUpAndLaterReached)
{
    // Binding and then closing leaves a known address with nobody listening.
    BindListener();
    listener.reset();
    PushSender sender(context, endpoint, queue, log, 200ms);
    auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(sender.SendOne({{"ID", "WBS_PUB_MSG"}, {"content_cn", "a"}}));
    // SendOne gives up after its 200 ms wait rather than hanging on the absent listener.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
    EXPECT_EQ(sender.UnansweredCount(), 1u);

    BindListener();
    // SendOne waits for the answer on this thread, so the listener answers from another.
    std::thread answer([this] { Receive(3000ms); });
    auto reply = sender.SendOne({{"ID", "WBS_PUB_MSG"}, {"content_cn", "b"}});
    answer.join();
    ASSERT_TRUE(reply);
    EXPECT_EQ(json::parse(*reply)["ID"], "WBC_RES_MSG");
    EXPECT_EQ(sender.AnsweredCount(), 1u);
}

TEST_F(PushSenderTest, ThreadDeliversQueuedNoticesInOrder)
{
    BindListener();
    PushSender sender(context, endpoint, queue, log, 2000ms);
    // Start runs a thread that takes notices from the queue and sends them in queue order.
    sender.Start();
    queue.Push({{"ID", "KDFILE_DOWNLOAD"}, {"FileName", "a.nc"}, {"Result", true}});
    queue.Push({{"ID", "SUNSERVICE_PUB_MSG"}, {"cmd", "plugin_started"}, {"password", "4711"}});
    auto first = Receive(3000ms);
    auto second = Receive(3000ms);
    ASSERT_TRUE(first && second);
    EXPECT_EQ((*first)["FileName"], "a.nc");
    EXPECT_EQ((*second)["cmd"], "plugin_started");
    sender.Stop();
    // The plugin_started notice carries a password, and the log must not show it.
    EXPECT_EQ(logText.str().find("4711"), std::string::npos);
}
