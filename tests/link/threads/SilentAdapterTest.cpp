// How the channel treats an adapter known to be silent. The suite shares the
// channel's name so that the thread-checking stage runs it.
#include "link/AdapterClient.h"
#include "link/FakeAdapter.h"
#include "link/FixedClock.h"
#include "link/Gate.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <thread>

using nlohmann::json;

namespace {

constexpr int kTimeoutMs = 150;
constexpr const char* kInterval = R"({"ID":"ADAPTER_REP_GETINTERVAL","Content":30})";

std::vector<std::string> RequestIds(const FakeAdapter& adapter)
{
    std::vector<std::string> ids;
    for (const std::string& request : adapter.requests()) {
        ids.push_back(json::parse(request).at("ID").get<std::string>());
    }
    return ids;
}

// Opens the gate when the scope ends, before the adapter waiting at it is
// destroyed.
struct OpenOnExit {
    Gate& gate;
    ~OpenOnExit() { gate.Open(); }
};

} // namespace

TEST(AdapterRequestChannel, OperatorRequestsFailAtOnceUnsentAfterATimeOut)
{
    Gate configMayReply;
    FakeAdapter adapter([&](const std::string& request) -> std::string {
        if (json::parse(request).at("ID") == "CLIENT_REQ_CONFIG") {
            configMayReply.Wait();
        }
        return kInterval;
    });
    const OpenOnExit openOnExit {configMayReply};
    FakeProcesses processes {"KdCloudAdapter.exe"};
    const auto liveness = std::make_shared<AdapterLiveness>();
    AdapterClient client(processes.Options(adapter, kTimeoutMs), AdapterRequestKind::Operator, liveness);

    testing::internal::CaptureStdout();
    EXPECT_FALSE(client.CLIENT_REQ_CONFIG());
    const std::string timeOutOutput = testing::internal::GetCapturedStdout();
    EXPECT_EQ(timeOutOutput, "adapter server is error\n");
    EXPECT_TRUE(liveness->IsSilent());

    testing::internal::CaptureStdout();
    EXPECT_EQ(client.CLIENT_REQ_GETINTERVAL(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), timeOutOutput);
    EXPECT_TRUE(liveness->IsSilent());

    // Once an answer ends the silence the client's next request goes out.
    // Had the refused request been sent, the adapter would have read it
    // before this one.
    configMayReply.Open();
    liveness->RecordAnswer();
    EXPECT_EQ(client.CLIENT_REQ_GETINTERVAL(), 30);
    EXPECT_EQ(
        RequestIds(adapter), (std::vector<std::string> {"CLIENT_REQ_CONFIG", "CLIENT_REQ_GETINTERVAL"}));
}

TEST(AdapterRequestChannel, ProbeIsSentWhileSilentAndItsAnswerEndsTheSilenceForEveryone)
{
    const ScopedClock clock(LocalTime {2026, 12, 13, 10, 42, 5, 0}, 0);
    FakeAdapter adapter([](const std::string&) { return std::string(kInterval); });
    FakeProcesses processes {"KdCloudAdapter.exe"};
    const auto liveness = std::make_shared<AdapterLiveness>();
    liveness->MarkSilent();
    AdapterClient windows(processes.Options(adapter, kTimeoutMs), AdapterRequestKind::Operator, liveness);
    AdapterClient probe(processes.Options(adapter, kTimeoutMs), AdapterRequestKind::Probe, liveness);

    // The probe runs on a worker thread of its own, as the status worker's.
    int probed = 0;
    std::thread([&] { probed = probe.CLIENT_REQ_GETINTERVAL(); }).join();
    EXPECT_EQ(probed, 30);
    EXPECT_FALSE(liveness->IsSilent());
    const auto lastAnswer = liveness->LastAnswer();
    ASSERT_TRUE(lastAnswer);
    EXPECT_EQ(lastAnswer->hour, 10);
    EXPECT_EQ(lastAnswer->minute, 42);
    EXPECT_EQ(lastAnswer->second, 5);

    EXPECT_EQ(windows.CLIENT_REQ_GETINTERVAL(), 30);
    EXPECT_EQ(adapter.requests().size(), 2u);
}

TEST(AdapterRequestChannel, AnyReplyEndsTheSilenceEvenOneThatCannotBeRead)
{
    const std::string replies[] = {"not json {", "", R"({"ID":"ADAPTER_REP_OTHER"})",
        std::string(AdapterRequestChannel::kReplyBufferSize, 'x')};
    for (const std::string& reply : replies) {
        FakeAdapter adapter([reply](const std::string&) { return reply; });
        FakeProcesses processes {"KdCloudAdapter.exe"};
        const auto liveness = std::make_shared<AdapterLiveness>();
        liveness->MarkSilent();
        AdapterClient probe(processes.Options(adapter, kTimeoutMs), AdapterRequestKind::Probe, liveness);

        testing::internal::CaptureStdout();
        EXPECT_EQ(probe.CLIENT_REQ_GETINTERVAL(), -1);
        const std::string output = testing::internal::GetCapturedStdout();
        EXPECT_EQ(output.find("adapter server is error"), std::string::npos) << output;
        EXPECT_FALSE(liveness->IsSilent()) << reply.substr(0, 20);
        EXPECT_TRUE(liveness->LastAnswer()) << reply.substr(0, 20);
    }
}
