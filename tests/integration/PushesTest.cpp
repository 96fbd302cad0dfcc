/*
 * Checks that notices pushed by the simulated adapter reach a listener registered on the program's
 * receiver, and that the listener's answers get back to the adapter. CollectingListener stores
 * every parsed notice under a mutex, wakes waiters and answers according to the notice's ID;
 * WaitFor blocks until some stored notice satisfies a predicate or the time runs out. Tests that
 * need early pushes call Listen before StartSim; the last test starts the simulator first to show
 * that a listener arriving later is still reached.
 */
#include "LinkAgainstSim.h"
#include "link/KdZmqReceive.h"
#include "link/ZmqRepListenerImpl.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

using nlohmann::json;
using namespace std::chrono;

namespace {

// Collects pushed messages and acknowledges them the way the main window does.
class CollectingListener : public ZmqRepListenerImpl {
public:
    std::string HandleRequest(const std::string& message) override
    {
        // json::parse throws on text that is not JSON; nothing here catches it.
        json notice = json::parse(message);
        {
            std::lock_guard lock(m_mutex);
            m_notices.push_back(notice);
        }
        // Notified after the lock is released, so a woken waiter can take it at once.
        m_arrived.notify_all();
        // A notice without an ID gives "" and gets the default answer below.
        const std::string id = notice.value("ID", "");
        if (id == "WBS_PUB_MSG")
            return R"({"ID":"WBC_RES_MSG","result":true,"uuid":"x"})";
        if (id == "KDFILE_DOWNLOAD")
            return R"({"ID":"WBC_RES_DLF","result":"success"})";
        return R"({"ID":"SUNSERVICE_PUB_MSG","result":"success"})";
    }

    // Waits until a notice satisfies test; returns it, or null after timeout.
    template<typename Test> json WaitFor(Test test, milliseconds timeout)
    {
        std::unique_lock lock(m_mutex);
        json found;
        // The predicate scans every notice collected so far, including those that came before
        // WaitFor was called, and keeps the first match; a spurious wake-up only rescans.
        m_arrived.wait_for(lock, timeout, [&] {
            for (const json& notice : m_notices)
                if (test(notice)) {
                    found = notice;
                    return true;
                }
            return false;
        });
        // Still a null json when the time ran out with no match.
        return found;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::vector<json> m_notices;
};

} // namespace

class PushesTest : public LinkAgainstSim {
protected:
    void SetUp() override { }

    void Listen()
    {
        receiver.AddListener("VoDiviravEZUduru", &listener);
        receiver.SetListening(true);
        // Asserted because a receiver that fails to start would make every wait below time out.
        ASSERT_TRUE(receiver.Start());
    }

    void TearDown() override { receiver.Stop(); }

    static auto Id(const char* id)
    {
        // Example: Id("WBS_PUB_MSG") matches only notices whose ID is that text.
        return [id](const json& notice) { return notice.value("ID", "") == id; };
    }

    CollectingListener listener;
    KdZmqReceive receiver {KdZmqReceive::kDefaultEndpoint, milliseconds(200)};
};

TEST_F(PushesTest, PeriodicNoticesReachTheListenerAndAreAnswered)
{
    Listen();
    // Pushes every 150 ms, so several notices arrive within each 5 s wait.
    StartSim({"--corvane", "--push-interval", "150"});
    json announcement = listener.WaitFor(Id("WBS_PUB_MSG"), seconds(5));
    ASSERT_FALSE(announcement.is_null());
    EXPECT_TRUE(announcement["content_cn"].is_string());
    EXPECT_TRUE(announcement["content_en"].is_string());
    auto download = [](const json& n) { return n.value("ID", "") == "KDFILE_DOWNLOAD"; };
    EXPECT_FALSE(listener.WaitFor(download, seconds(5)).is_null());
    // value("url", "x") yields "x" when url is missing, so only notices that carry an empty url
    // match.
    auto withoutLink
        = [](const json& n) { return n.value("ID", "") == "WBS_PUB_MSG" && n.value("url", "x").empty(); };
    EXPECT_FALSE(listener.WaitFor(withoutLink, seconds(5)).is_null());
    EXPECT_TRUE(sim->WaitForLog("ANSWER {\"ID\":\"WBC_RES_MSG\"", 3000));
    EXPECT_TRUE(sim->WaitForLog("ANSWER {\"ID\":\"WBC_RES_DLF\"", 3000));
}

TEST_F(PushesTest, RemoteSupportRequestsArePushedBack)
{
    Listen();
    // 600000 ms keeps periodic pushes away, so the notices below come only from these requests.
    StartSim({"--corvane", "--push-interval", "600000"});
    EXPECT_EQ(client->ADAPTERUI_REQ_STOPREMOTESUPPORT("get_current_listsize"), 0);
    json size = listener.WaitFor(
        [](const json& n) { return n.value("cmd", "") == "current_listsize"; }, seconds(5));
    ASSERT_FALSE(size.is_null());
    EXPECT_TRUE(size["size"].is_number_integer());

    EXPECT_EQ(client->ADAPTERUI_REQ_UPDATEFASTCODE("8086"), 0);
    json started
        = listener.WaitFor([](const json& n) { return n.value("cmd", "") == "plugin_started"; }, seconds(5));
    ASSERT_FALSE(started.is_null());
    EXPECT_EQ(started["password"], "8086");
    // The fast code pushed with the plugin start equals what FASTCODE reports.
    EXPECT_EQ(started["fastcode"], client->ADAPTERUI_REQ_FASTCODE().fastcode);

    EXPECT_EQ(client->ADAPTERUI_REQ_STOPREMOTESUPPORT("stop_support_plugin"), 0);
    json stopped
        = listener.WaitFor([](const json& n) { return n.value("cmd", "") == "plugin_stoped"; }, seconds(5));
    ASSERT_FALSE(stopped.is_null());
    EXPECT_EQ(stopped["status"], 0);
    // The password "8086" was sent in a request, yet it must not appear in the simulator's log.
    EXPECT_EQ(sim->Log().find("8086"), std::string::npos) << "the support password is masked in the log";
}

TEST_F(PushesTest, AdapterKeepsServingWithoutAListenerAndReachesOneThatComesLater)
{
    // --push-timeout 200 makes the adapter give up on an unanswered push after 200 ms and log it.
    StartSim({"--corvane", "--push-interval", "100", "--push-timeout", "200"});
    EXPECT_TRUE(sim->WaitForLog("no answer from the listener", 5000));
    EXPECT_EQ(client->CLIENT_REQ_GETINTERVAL(), 500);
    Listen();
    // Any notice at all proves the listener that came later is reached.
    EXPECT_FALSE(listener.WaitFor([](const json&) { return true; }, seconds(5)).is_null());
}
