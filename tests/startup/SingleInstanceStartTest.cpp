#include "ProgramProcess.h"
#include "SilentAdapter.h"
#include "StartupSandbox.h"
#include "integration/SimProcess.h"
#include "platform/FindProcessId.h"

#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <signal.h>
#include <sstream>

namespace {

// Limits generous enough for a loaded two-core machine, where one start
// takes about a second.
constexpr int kStartMs = 20000;
constexpr int kGiveWayMs = 10000;
// The program asks the adapter for the status every five seconds. The first
// status read starts just after the first paint, so the adapter may stop
// while one of its requests is under way; the next one is then sent only
// after that request's ten-second time-out.
constexpr int kSilentRequestMs = 30000;
// A start with a model argument asks the adapter twice, each request timing
// out after ten seconds when the adapter is silent.
constexpr int kModelSwitchMs = 25000;

const QByteArray kPainted = "painted";
const QByteArray kRaised = "raised visible";

// The stand-in adapter storing PX10 in English: a switch that lost the
// language would fall back to Chinese and show.
std::unique_ptr<SimProcess> AdapterWithPx10InEnglish()
{
    return std::make_unique<SimProcess>(
        std::vector<std::string> {"--model", "PX10", "--language", "English"});
}

// The model switch requests that the adapter logged, as sent.
std::vector<nlohmann::json> SwitchRequests(const SimProcess& adapter)
{
    std::vector<nlohmann::json> requests;
    std::istringstream log(adapter.Log());
    for (std::string line; std::getline(log, line);) {
        const auto request = line.find(" REQ ");
        const auto reply = line.find(" REP ");
        if (request == std::string::npos || reply == std::string::npos
            || line.find("CLIENT_REQ_CHANGEVERSIONLANGUAGE") == std::string::npos) {
            continue;
        }
        requests.push_back(nlohmann::json::parse(line.substr(request + 5, reply - request - 5)));
    }
    return requests;
}

// Starts the first instance and waits until its main window is painted.
std::unique_ptr<ProgramProcess> StartFirst(const StartupSandbox& sandbox)
{
    auto first = std::make_unique<ProgramProcess>(sandbox, QStringList {});
    EXPECT_TRUE(first->WaitForLine(kPainted, kStartMs)) << first->ErrorOutput().toStdString();
    return first;
}

} // namespace

TEST(SingleInstanceStart, SecondStartGivesWayAndBringsTheRunningInstanceForward)
{
    struct Case {
        const char* what;
        QStringList args;
    };
    const Case cases[] = {
        {"no argument", {}},
        {"the model the adapter stores", {"PX10"}},
        {"a model name in lower case", {"px20"}},
        {"an unknown model name", {"PX30"}},
        {"an empty argument, further arguments ignored", {"", "PX20"}},
    };
    const auto adapter = AdapterWithPx10InEnglish();
    StartupSandbox sandbox;
    const auto first = StartFirst(sandbox);

    int raised = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramProcess second(sandbox, c.args);
        EXPECT_EQ(second.WaitForExit(kGiveWayMs), 0) << second.ErrorOutput().toStdString();
        EXPECT_TRUE(first->WaitForLine(kRaised, kGiveWayMs, ++raised));
        EXPECT_FALSE(second.WaitForLine(kPainted, 0));
        EXPECT_TRUE(first->Running());
        EXPECT_EQ(sandbox.ServingPid(), first->Pid());
    }
    EXPECT_TRUE(SwitchRequests(*adapter).empty()) << adapter->Log();
}

TEST(SingleInstanceStart, ModelArgumentWithoutAdapterIsIgnored)
{
    if (FindProcessId("KdCloudAdapter") != 0) {
        GTEST_SKIP() << "an adapter runs on this machine; the program would talk to it";
    }
    StartupSandbox sandbox;
    const auto first = StartFirst(sandbox);

    ProgramProcess second(sandbox, {"PX20"});
    EXPECT_EQ(second.WaitForExit(kGiveWayMs), 0) << second.ErrorOutput().toStdString();
    EXPECT_TRUE(first->WaitForLine(kRaised, kGiveWayMs));
    EXPECT_TRUE(first->Running());
    EXPECT_EQ(sandbox.ServingPid(), first->Pid());
}

TEST(SingleInstanceStart, OtherModelSwitchesTheAdapterAndReplacesTheRunningInstance)
{
    const auto adapter = AdapterWithPx10InEnglish();
    StartupSandbox sandbox;
    const auto first = StartFirst(sandbox);

    ProgramProcess second(sandbox, {"PX20"});
    EXPECT_EQ(first->WaitForExit(kGiveWayMs), 4) << first->ErrorOutput().toStdString();
    ASSERT_TRUE(second.WaitForLine(kPainted, kStartMs)) << second.ErrorOutput().toStdString();
    EXPECT_EQ(sandbox.ServingPid(), second.Pid());

    const auto switches = SwitchRequests(*adapter);
    ASSERT_EQ(switches.size(), 1u) << adapter->Log();
    EXPECT_EQ(switches[0].value("cncversion", ""), "PX20");
    EXPECT_EQ(switches[0].value("language", ""), "English");
    // The new instance read the new model back when it loaded its settings.
    EXPECT_NE(adapter->Log().find(R"("cncversion":"PX20","language":"English")"), std::string::npos);
}

TEST(SingleInstanceStart, SimultaneousStartsLeaveExactlyOneRunning)
{
    StartupSandbox sandbox;
    std::vector<std::unique_ptr<ProgramProcess>> starts;
    for (int i = 0; i < 3; ++i) {
        starts.push_back(std::make_unique<ProgramProcess>(sandbox, QStringList {}));
    }

    const auto stillRunning = [&starts] {
        std::vector<ProgramProcess*> running;
        for (const auto& start : starts) {
            if (start->Running()) {
                running.push_back(start.get());
            }
        }
        return running;
    };
    const QDeadlineTimer deadline(kStartMs);
    std::vector<ProgramProcess*> running = stillRunning();
    while (running.size() > 1 && !deadline.hasExpired()) {
        QThread::msleep(50);
        running = stillRunning();
    }

    ASSERT_EQ(running.size(), 1u);
    for (const auto& start : starts) {
        if (start.get() != running[0]) {
            EXPECT_EQ(start->WaitForExit(0), 0) << start->ErrorOutput().toStdString();
        }
    }
    EXPECT_TRUE(running[0]->WaitForLine(kPainted, kStartMs)) << running[0]->ErrorOutput().toStdString();
    EXPECT_EQ(sandbox.ServingPid(), running[0]->Pid());
}

TEST(SingleInstanceStart, KilledInstanceDoesNotBlockTheNextStart)
{
    StartupSandbox sandbox;
    {
        const auto first = StartFirst(sandbox);
        ::kill(static_cast<pid_t>(first->Pid()), SIGKILL);
        first->WaitForExit(kGiveWayMs);
        ASSERT_FALSE(first->Running());
    }

    ProgramProcess next(sandbox, {});
    EXPECT_TRUE(next.WaitForLine(kPainted, kStartMs)) << next.ErrorOutput().toStdString();
    EXPECT_EQ(sandbox.ServingPid(), next.Pid());
}

TEST(SingleInstanceStart, FrozenInstanceMakesTheSecondStartGiveWayWithoutHanging)
{
    StartupSandbox sandbox;
    const auto first = StartFirst(sandbox);
    const auto firstPid = static_cast<pid_t>(first->Pid());
    ::kill(firstPid, SIGSTOP);

    ProgramProcess second(sandbox, {});
    const std::optional<int> exitCode = second.WaitForExit(kGiveWayMs);
    ::kill(firstPid, SIGCONT);
    EXPECT_EQ(exitCode, 0) << second.ErrorOutput().toStdString();
    EXPECT_TRUE(first->Running());
    EXPECT_EQ(sandbox.ServingPid(), first->Pid());
}

namespace {

// A running instance whose window thread waits on a silent adapter: each
// test starts when a request of the instance lies unanswered.
class BusyInstanceStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_first = StartFirst(m_sandbox);
        m_silent.emplace(*m_adapter);
        ASSERT_TRUE(m_silent->WaitForWaitingRequest(kSilentRequestMs))
            << "the instance asks the adapter nothing";
    }

    const std::unique_ptr<SimProcess> m_adapter = AdapterWithPx10InEnglish();
    StartupSandbox m_sandbox;
    std::unique_ptr<ProgramProcess> m_first;
    std::optional<SilentAdapter> m_silent;
};

} // namespace

// The instance socket still answers at once: a newer start of the same model
// gives way, and the raise is carried out when the window thread is free.
TEST_F(BusyInstanceStart, SameModelGivesWayAtOnceAndTheRaiseFollowsWhenTheInstanceIsFree)
{
    ProgramProcess second(m_sandbox, {});
    EXPECT_EQ(second.WaitForExit(kGiveWayMs), 0) << second.ErrorOutput().toStdString();
    EXPECT_EQ(m_sandbox.ServingPid(), m_first->Pid());
    ASSERT_FALSE(m_first->WaitForLine(kRaised, 0))
        << "the window thread was not busy; the test proves nothing";

    m_silent->Resume();
    EXPECT_TRUE(m_first->WaitForLine(kRaised, kGiveWayMs)) << m_first->ErrorOutput().toStdString();
    EXPECT_TRUE(m_first->Running());
}

// A newer start of another model ends the busy instance with exit code 4 and
// then runs itself.
TEST_F(BusyInstanceStart, OtherModelReplacesTheInstance)
{
    // The newer start asks the silent adapter for the model first and waits
    // out both of its requests' time-outs before it turns to the instance.
    ProgramProcess second(m_sandbox, {"PX20"});
    EXPECT_EQ(m_first->WaitForExit(kModelSwitchMs + kGiveWayMs), 4) << m_first->ErrorOutput().toStdString();

    m_silent->Resume();
    ASSERT_TRUE(second.WaitForLine(kPainted, kStartMs)) << second.ErrorOutput().toStdString();
    EXPECT_EQ(m_sandbox.ServingPid(), second.Pid());
}
