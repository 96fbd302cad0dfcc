/*
 * Exercises AdapterRequestChannel and AdapterClient against a FakeAdapter: production defaults, a
 * time-out followed by a late reply, refusal while no adapter process runs, the reply size limit,
 * and how AdapterLinkOptions decides what runs. ConfigReply puts a chosen Value into a config
 * reply, so a test can tell which request an answer belongs to.
 */
#include "link/AdapterRequestChannel.h"

#include "link/AdapterClient.h"
#include "link/FakeAdapter.h"
#include "link/Gate.h"
#include "link/KdZmqReceive.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

std::string ConfigReply(const std::string& value)
{
    return json {{"ID", "ADAPTER_REP_CONFIG"}, {"Items", {{{"Value", value}}}}}.dump();
}

} // namespace

TEST(AdapterRequestChannel, ProductionDefaults)
{
    const AdapterLinkOptions options;
    EXPECT_EQ(options.endpoint, "tcp://localhost:9026");
    EXPECT_EQ(options.receiveTimeoutMs, 10000);
    EXPECT_FALSE(options.processCheck);
    EXPECT_STREQ(KdZmqReceive::kDefaultEndpoint, "tcp://127.0.0.1:9029");
}

TEST(AdapterRequestChannel, SilentAdapterTimesOutAndALateReplyIsNeverTakenForTheNext)
{
    Gate firstMayReply;
    int served = 0;
    FakeAdapter adapter([&](const std::string&) {
        // Only the first request blocks at the gate; each later one is answered at once.
        if (++served == 1) {
            firstMayReply.Wait();
            return ConfigReply("late reply to the first request");
        }
        return ConfigReply("second");
    });
    FakeProcesses processes {"KdCloudAdapter.exe"};
    // A probe, which asks again while the adapter is silent.
    AdapterClient client(
        processes.Options(adapter, 150), AdapterRequestKind::Probe, std::make_shared<AdapterLiveness>());

    testing::internal::CaptureStdout();
    // With a 150 ms time-out, the blocked handler makes this request fail and print the error
    // line.
    EXPECT_FALSE(client.CLIENT_REQ_CONFIG());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "adapter server is error\n");

    // The late reply goes out before the adapter reads the second request.
    firstMayReply.Open();
    EXPECT_TRUE(client.CLIENT_REQ_CONFIG());
    // "second" shows that the stale answer was discarded and not matched to the new request.
    EXPECT_EQ(client.configValue(), "second");
    EXPECT_EQ(adapter.requests().size(), 2u);
}

TEST(AdapterRequestChannel, SendsNothingWhenNoAdapterProcessRuns)
{
    FakeAdapter adapter([](const std::string&) { return std::string("pong"); });
    FakeProcesses processes {"Corvane.exe", "KdCloudAdapter"};
    AdapterRequestChannel channel(processes.Options(adapter));

    // With only these names running, the exchange returns nullopt and sends nothing. Once the
    // named process starts, the next exchange goes out, and the fake records only that one.
    EXPECT_EQ(channel.Exchange("ping"), std::nullopt);
    processes.Start("ZuZorodid.exe");
    EXPECT_EQ(channel.Exchange("second ping"), "pong");
    EXPECT_EQ(adapter.requests(), std::vector<std::string> {"second ping"});
}

TEST(AdapterRequestChannel, RefusesRepliesThatDoNotFitTheReplyBuffer)
{
    constexpr size_t limit = AdapterRequestChannel::kReplyBufferSize;
    // The handler replies with as many 'x' as the number in the request, so the test sets the
    // reply length exactly.
    FakeAdapter adapter([](const std::string& request) { return std::string(std::stoul(request), 'x'); });
    FakeProcesses processes {"KdCloudAdapter.exe"};
    AdapterRequestChannel channel(processes.Options(adapter));

    testing::internal::CaptureStdout();
    // A reply of exactly kReplyBufferSize bytes is refused and reported as too large; one byte
    // less is the largest reply accepted.
    EXPECT_EQ(channel.Exchange(std::to_string(limit)), std::nullopt);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("too large"), std::string::npos);
    const auto largest = channel.Exchange(std::to_string(limit - 1));
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->size(), limit - 1);
}

TEST(AdapterLinkOptions, ProcessCheckDecidesWhatRunsWhenSet)
{
    AdapterLinkOptions options;
    options.processCheck = [](std::string_view name) { return name == "Corvane.exe"; };
    EXPECT_TRUE(options.IsRunning("Corvane.exe"));
    EXPECT_FALSE(options.IsRunning("KdCloudAdapter.exe"));
    EXPECT_TRUE(options.AnyRunning({"DeVaziru.exe", "Corvane.exe"}));
    EXPECT_FALSE(options.AnyRunning({"DeVaziru.exe", "ZuZorodid.exe"}));

    // Without a check the real processes count; this test program runs.
    options.processCheck = nullptr;
    // Both spellings are expected to find this program, so the real check must ignore case and a
    // trailing .exe.
    EXPECT_TRUE(options.IsRunning("link_thread_tests"));
    EXPECT_TRUE(options.AnyRunning({"NoSuchProgram.exe", "LINK_THREAD_TESTS.EXE"}));
    EXPECT_FALSE(options.AnyRunning({"NoSuchProgram.exe"}));
}
