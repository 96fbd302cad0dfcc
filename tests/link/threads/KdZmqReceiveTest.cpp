/*
 * Tests ListenerTable dispatch and the KdZmqReceive REP server that hands pushed adapter messages
 * to registered listeners. FakeListener answers when a message's cmd, or its ID if cmd is absent,
 * is in its list or the list holds "*". Push plays the adapter with a fresh REQ socket and a
 * receive time-out. Each receiver test starts it, waits in WaitForBinding for the bound endpoint,
 * pushes messages, then stops it.
 */
#include "link/KdZmqReceive.h"

#include "link/ListenerTable.h"

#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

using namespace std::chrono_literals;

namespace {

// Answers messages whose "cmd" (or "ID") is one of its own, and remembers
// every message it was asked about. Throws on a message that is not JSON.
class FakeListener final : public ZmqRepListenerImpl {
public:
    FakeListener(std::string name, std::vector<std::string> handles)
        : m_name(std::move(name))
        , m_handles(std::move(handles))
    {
    }

    std::string HandleRequest(const std::string& message) override
    {
        // parse throws on text that is not JSON before the message is recorded; the BindsAgain
        // test relies on this to make a listener fail.
        const auto json = nlohmann::json::parse(message);
        std::lock_guard lock(m_mutex);
        m_asked.push_back(message);
        // cmd wins over ID: kPluginStarted yields plugin_started, while kNotice, which has no cmd,
        // yields WBS_PUB_MSG.
        const std::string what = json.value("cmd", json.value("ID", ""));
        for (const std::string& handled : m_handles) {
            if (handled == "*" || handled == what) {
                return m_name + ":" + what;
            }
        }
        // An empty reply means this listener does not answer, and the table then asks the next
        // one.
        return {};
    }

    size_t asked() const
    {
        std::lock_guard lock(m_mutex);
        return m_asked.size();
    }

private:
    std::string m_name;
    std::vector<std::string> m_handles;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_asked;
};

const std::string kPluginStarted = R"({"ID":"SUNSERVICE_PUB_MSG","cmd":"plugin_started","status":0})";
const std::string kNotice = R"({"ID":"WBS_PUB_MSG","content_cn":"","content_en":"hi","url":"","pic":""})";
const std::string kUnknown = R"({"ID":"SOMETHING_NEW"})";

// Plays the adapter: one REQ socket per message, so that a message left
// unanswered does not block the next.
std::optional<std::string> Push(zmq::context_t& context, const std::string& endpoint,
    const std::string& message, std::chrono::milliseconds wait = 3s)
{
    zmq::socket_t socket(context, zmq::socket_type::req);
    socket.set(zmq::sockopt::linger, 0);
    // rcvtimeo bounds the wait, so an unanswered message yields nullopt; linger 0 lets the socket
    // close at once with its request still pending.
    socket.set(zmq::sockopt::rcvtimeo, static_cast<int>(wait.count()));
    socket.connect(endpoint);
    socket.send(zmq::buffer(message), zmq::send_flags::none);
    zmq::message_t reply;
    if (!socket.recv(reply)) {
        return std::nullopt;
    }
    return reply.to_string();
}

// The probe socket closes on return, which frees the port so the receiver can bind this exact
// endpoint.
std::string FreeLoopbackEndpoint(zmq::context_t& context)
{
    zmq::socket_t probe(context, zmq::socket_type::rep);
    probe.set(zmq::sockopt::linger, 0);
    probe.bind("tcp://127.0.0.1:*");
    return probe.get(zmq::sockopt::last_endpoint);
}

std::string WaitForBinding(const KdZmqReceive& receiver)
{
    // Polls every 10 ms, up to 500 times (about five seconds); an empty string means the receiver
    // is not bound yet.
    for (int i = 0; i < 500 && receiver.boundEndpoint().empty(); ++i) {
        std::this_thread::sleep_for(10ms);
    }
    return receiver.boundEndpoint();
}

} // namespace

TEST(ListenerTable, AsksTheMainWindowFirstThenTheOthersInKeyOrder)
{
    FakeListener main("main", {"WBS_PUB_MSG", "current_listsize"});
    FakeListener dialog("dialog", {"plugin_started", "plugin_stoped"});
    FakeListener page("page", {"plugin_started", "plugin_session"});
    ListenerTable table;
    // The keys are added out of order. The listener under VoDiviravEZUduru is asked first, then
    // the others in key order, so KdCloudOrayFrame comes before KdCloudRemoteFrame.
    table.Add("KdCloudRemoteFrame", &page);
    table.Add("VoDiviravEZUduru", &main);
    table.Add("KdCloudOrayFrame", &dialog);

    EXPECT_EQ(table.Answer(kNotice), "main:WBS_PUB_MSG");
    EXPECT_EQ(dialog.asked(), 0u);
    EXPECT_EQ(table.Answer(kPluginStarted), "dialog:plugin_started");
    EXPECT_EQ(page.asked(), 0u);
    EXPECT_EQ(table.Answer(R"({"ID":"SUNSERVICE_PUB_MSG","cmd":"plugin_session"})"), "page:plugin_session");
    EXPECT_EQ(table.Answer(kUnknown), "");
    // main saw all four messages because it is asked first; a listener after one that answered was
    // not asked.
    EXPECT_EQ(main.asked(), 4u);

    table.Remove("KdCloudOrayFrame");
    EXPECT_EQ(table.Answer(kPluginStarted), "page:plugin_started");
}

TEST(ListenerTable, SecondRegistrationUnderAKeyReplacesTheFirst)
{
    FakeListener first("first", {"*"});
    FakeListener second("second", {"*"});
    ListenerTable table;
    table.Add("VoDiviravEZUduru", &first);
    table.Add("VoDiviravEZUduru", &second);
    EXPECT_EQ(table.Answer(kUnknown), "second:SOMETHING_NEW");
    EXPECT_EQ(first.asked(), 0u);
}

TEST(KdZmqReceive, AnswersPushedMessagesAndRepliesEmptyWhenNobodyAnswers)
{
    FakeListener main("main", {"WBS_PUB_MSG"});
    FakeListener dialog("dialog", {"plugin_started"});
    KdZmqReceive receiver("tcp://127.0.0.1:*", 20ms);
    receiver.AddListener("VoDiviravEZUduru", &main);
    receiver.AddListener("KdCloudOrayFrame", &dialog);
    receiver.SetListening(true);
    ASSERT_TRUE(receiver.Start());
    const std::string endpoint = WaitForBinding(receiver);
    ASSERT_FALSE(endpoint.empty());

    zmq::context_t adapter;
    EXPECT_EQ(Push(adapter, endpoint, kNotice), "main:WBS_PUB_MSG");
    EXPECT_EQ(Push(adapter, endpoint, kPluginStarted), "dialog:plugin_started");
    // No listener answers kUnknown, yet the receiver still sends an empty reply, so the REQ socket
    // is not left waiting.
    EXPECT_EQ(Push(adapter, endpoint, kUnknown), "");
    EXPECT_EQ(Push(adapter, endpoint, kNotice), "main:WBS_PUB_MSG");

    receiver.RemoveListener("KdCloudOrayFrame");
    EXPECT_EQ(Push(adapter, endpoint, kPluginStarted), "");
    receiver.Stop();
    EXPECT_FALSE(receiver.running());
}

TEST(KdZmqReceive, BindsAgainAfterAListenerFails)
{
    zmq::context_t adapter;
    // A fixed endpoint lets the test check that the receiver binds the same address again after a
    // failure.
    const std::string endpoint = FreeLoopbackEndpoint(adapter);
    FakeListener main("main", {"*"});
    KdZmqReceive receiver(endpoint, 20ms);
    receiver.AddListener("VoDiviravEZUduru", &main);
    receiver.SetListening(true);
    receiver.Start();
    ASSERT_EQ(WaitForBinding(receiver), endpoint);

    testing::internal::CaptureStdout();
    // FakeListener throws on this text, so no reply comes before the 300 ms time-out. The receiver
    // reports a listener error and must bind again to answer the next push.
    EXPECT_EQ(Push(adapter, endpoint, "not json at all", 300ms), std::nullopt);
    EXPECT_EQ(Push(adapter, endpoint, kUnknown), "main:SOMETHING_NEW");
    receiver.Stop();
    EXPECT_NE(testing::internal::GetCapturedStdout().find("listener error"), std::string::npos);
}

TEST(KdZmqReceive, WaitsForABusyPortWithoutSpinningAndSaysSoOnce)
{
    zmq::context_t adapter;
    // holder keeps the port busy so the receiver's binds fail until reset frees it.
    auto holder = std::make_unique<zmq::socket_t>(adapter, zmq::socket_type::rep);
    holder->set(zmq::sockopt::linger, 0);
    holder->bind("tcp://127.0.0.1:*");
    const std::string endpoint = holder->get(zmq::sockopt::last_endpoint);

    FakeListener main("main", {"*"});
    KdZmqReceive receiver(endpoint, 20ms);
    receiver.AddListener("VoDiviravEZUduru", &main);
    receiver.SetListening(true);
    testing::internal::CaptureStdout();
    receiver.Start();
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(receiver.running());
    EXPECT_EQ(receiver.boundEndpoint(), "");

    holder.reset();
    ASSERT_EQ(WaitForBinding(receiver), endpoint);
    EXPECT_EQ(Push(adapter, endpoint, kNotice), "main:WBS_PUB_MSG");
    receiver.Stop();
    const std::string output = testing::internal::GetCapturedStdout();
    const size_t first = output.find("cannot bind");
    ASSERT_NE(first, std::string::npos) << output;
    // Searching again past the first hit shows that "cannot bind" was printed once, despite
    // repeated attempts.
    EXPECT_EQ(output.find("cannot bind", first + 1), std::string::npos) << output;
    EXPECT_NE(output.find("listener bound to " + endpoint), std::string::npos) << output;
}

TEST(KdZmqReceive, StopEndsAReceiveThatWaitsWithoutLimit)
{
    KdZmqReceive receiver("tcp://127.0.0.1:*", 20ms);
    receiver.SetListening(true);
    receiver.Start();
    ASSERT_FALSE(WaitForBinding(receiver).empty());
    const auto before = std::chrono::steady_clock::now();
    receiver.Stop();
    // Stop must return well within 2 s, even though the receiver waits for a message without a
    // limit of its own.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 2s);
    EXPECT_FALSE(receiver.running());
}

TEST(KdZmqReceive, DoesNotRunWhileNotListening)
{
    KdZmqReceive receiver("tcp://127.0.0.1:*", 20ms);
    receiver.Start();
    // Polls up to 100 times at 5 ms for running to turn false, since SetListening was never
    // called.
    for (int i = 0; i < 100 && receiver.running(); ++i) {
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_FALSE(receiver.running());
    EXPECT_EQ(receiver.boundEndpoint(), "");
}
