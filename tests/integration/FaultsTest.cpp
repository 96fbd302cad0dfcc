#include "LinkAgainstSim.h"
#include "platform/FindProcessId.h"

#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>

using namespace std::chrono;

class FaultsTest : public LinkAgainstSim {
protected:
    // Empty so that the base fixture's default StartSim does not run.
    void SetUp() override { }

    static milliseconds Since(steady_clock::time_point start)
    {
        return duration_cast<milliseconds>(steady_clock::now() - start);
    }
};

TEST_F(FaultsTest, ReplyLaterThanTheTimeOutIsAFailureWithAMessage)
{
    // The reply comes 1500 ms after the 3000 ms receive time-out, so the client must give up
    // first; with these numbers waited must fall in [2900, 4000).
    StartSim({"--corvane", "--no-push", "--delay", std::to_string(kReceiveTimeoutMs + 1500)});
    testing::internal::CaptureStdout();
    auto start = steady_clock::now();
    EXPECT_EQ(client->CLIENT_REQ_GETINTERVAL(), -1);
    auto waited = Since(start);
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_GE(waited.count(), kReceiveTimeoutMs - 100);
    EXPECT_LT(waited.count(), kReceiveTimeoutMs + 1000);
    EXPECT_NE(output.find("adapter server is error"), std::string::npos);
    // Confirms that the simulator really held the reply back.
    EXPECT_TRUE(sim->WaitForLog("delayed", 5000));
}

TEST_F(FaultsTest, DroppedReplyFailsAndTheNextRequestOnTheSameClientWorks)
{
    // With --drop 2 the first reply arrives and the second is dropped, as the three calls below
    // expect.
    StartSim({"--corvane", "--no-push", "--drop", "2"});
    // A probe, which asks again while the adapter is silent.
    client = MakeClient(AdapterRequestKind::Probe);
    EXPECT_EQ(client->CLIENT_REQ_GETINTERVAL(), 500);
    testing::internal::CaptureStdout();
    EXPECT_EQ(client->CLIENT_REQ_GETIP(), "");
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("adapter server is error"), std::string::npos);
    // The same client answers again after the dropped reply.
    EXPECT_EQ(client->CLIENT_REQ_GETINTERVAL(), 500);
    EXPECT_NE(sim->Log().find("[dropped]"), std::string::npos);
}

TEST_F(FaultsTest, OnceTheAdapterIsSilentTheOperatorsRequestsFailAtOnceUnsent)
{
    // With --drop 1 the very first reply is dropped, which marks the shared record silent.
    StartSim({"--corvane", "--no-push", "--drop", "1"});
    testing::internal::CaptureStdout();
    EXPECT_EQ(client->CLIENT_REQ_GETINTERVAL(), -1);
    const std::string timeOutOutput = testing::internal::GetCapturedStdout();
    // Exactly one line is printed for the time-out.
    EXPECT_EQ(timeOutOutput, "adapter server is error\n");
    EXPECT_TRUE(liveness->IsSilent());

    testing::internal::CaptureStdout();
    EXPECT_EQ(client->CLIENT_REQ_GETIP(), "");
    // The second request fails at once with the same message, and the log below shows it never
    // reached the adapter.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), timeOutOutput);

    // A probe is still sent. Once the adapter has logged the probe's request,
    // the operator's earlier one would be in the log too, had it been sent.
    testing::internal::CaptureStdout();
    // A 300 ms time-out keeps this probe short; its printed output is captured only so that it is
    // discarded.
    EXPECT_FALSE(MakeClient(AdapterRequestKind::Probe, 300)->CLIENT_REQ_CONFIG());
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(sim->WaitForLog("CLIENT_REQ_CONFIG", 5000)) << sim->Log();
    const std::string log = sim->Log();
    // The first request did reach the adapter (only its reply was dropped), while GETIP is absent.
    EXPECT_NE(log.find("CLIENT_REQ_GETINTERVAL"), std::string::npos) << log;
    EXPECT_EQ(log.find("CLIENT_REQ_GETIP"), std::string::npos) << log;
    // A failed probe leaves the adapter marked silent.
    EXPECT_TRUE(liveness->IsSilent());
}

TEST_F(FaultsTest, CorruptedReplyIsAFailureWithTheParseError)
{
    StartSim({"--corvane", "--no-push", "--corrupt", "1"});
    testing::internal::CaptureStdout();
    // --corrupt 1 spoils the first reply; no READ reply is accepted either, so uuid stays empty.
    EXPECT_EQ(client->CLIENT_REQ_GETINTERVAL(), -1);
    EXPECT_FALSE(client->CLIENT_REQ_READ());
    EXPECT_EQ(client->uuid(), "");
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NE(output.find("parse"), std::string::npos) << output;
}

TEST_F(FaultsTest, WithoutTheCncSoftwareOnlyAdapterRequestsAreSent)
{
    StartSim({"--no-push"});
    // Any process of that name would make the client send the CNC requests, so the test is
    // skipped.
    if (FindProcessId("Corvane") != 0)
        GTEST_SKIP() << "another Corvane runs on this machine";
    auto start = steady_clock::now();
    // Requests that need the CNC software fail within 500 ms without reaching the adapter; CONFIG
    // and GETINTERVAL need only the adapter and are answered.
    EXPECT_FALSE(client->CLIENT_REQ_READ());
    EXPECT_EQ(client->CLIENT_REQ_PANLOG(), "");
    EXPECT_LT(Since(start).count(), 500);
    EXPECT_TRUE(client->CLIENT_REQ_CONFIG());
    EXPECT_EQ(client->CLIENT_REQ_GETINTERVAL(), 500);
    std::string log = sim->Log();
    EXPECT_EQ(log.find("CLIENT_REQ_READ"), std::string::npos);
    EXPECT_NE(log.find("CLIENT_REQ_CONFIG"), std::string::npos);
}

TEST_F(FaultsTest, TerminationStopsTheAdapterAndTheCncStandIn)
{
    StartSim();
    pid_t corvane = sim->CorvanePid();
    ASSERT_GT(corvane, 0);
    EXPECT_EQ(FindProcessId("KdCloudAdapter.exe") != 0, true);
    EXPECT_EQ(FindProcessId("CORVANE.EXE") != 0, true);

    // Stop sends SIGTERM; exit status 0 and the logged signal 15 show the adapter shut down on its
    // own terms.
    int status = sim->Stop();
    EXPECT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(sim->Log().find("stopping on signal 15"), std::string::npos);
    EXPECT_NE(kill(corvane, 0), 0) << "Corvane still runs";

    // With the adapter gone every request fails at once, sending nothing.
    auto start = steady_clock::now();
    // Each call returns its failure value (-1, "idle") in well under 500 ms.
    EXPECT_EQ(client->CLIENT_REQ_GETINTERVAL(), -1);
    EXPECT_EQ(client->CLIENT_REQ_PANALLSYNCSTATE(), "idle");
    EXPECT_LT(Since(start).count(), 500);
}
