#include "app/SingleInstance.h"

#include "app/InstanceServer.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {

// A running instance served from its own thread, so that the blocking client
// calls of the test thread get their answers.
class ServedInstance {
public:
    explicit ServedInstance(const QString& name)
    {
        m_thread.start();
        m_server = std::make_unique<InstanceServer>(
            name, InstanceServer::Handlers {[this] { ++raised; }, [this] { ++quitRequests; }});
        m_server->moveToThread(&m_thread);
        bool listening = false;
        QMetaObject::invokeMethod(
            m_server.get(), [&] { listening = m_server->Listen(); }, Qt::BlockingQueuedConnection);
        EXPECT_TRUE(listening);
    }
    ~ServedInstance()
    {
        QMetaObject::invokeMethod(
            m_server.get(), [this] { m_server.reset(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    std::atomic<int> raised {0};
    std::atomic<int> quitRequests {0};

private:
    QThread m_thread;
    std::unique_ptr<InstanceServer> m_server;
};

QString UniqueName()
{
    return QStringLiteral("DaDovizud test %1").arg(getpid());
}

std::string LockPath()
{
    return (std::filesystem::temp_directory_path() / ("dadovizud-lock-" + std::to_string(getpid()))).string();
}

struct Recorded {
    int sleeps = 0;
    int sweeps = 0;
    std::string boxText;
    std::string boxCaption;
};

SingleInstance::Platform RecordingPlatform(Recorded& record)
{
    return {[&record](int ms) {
                EXPECT_EQ(ms, 1000);
                ++record.sleeps;
            },
        [&record](const std::string& text, const std::string& caption) {
            record.boxText = text;
            record.boxCaption = caption;
        },
        [&record] { ++record.sweeps; }};
}

} // namespace

TEST(InstanceLock, SecondHolderIsToldItAlreadyExistsUntilTheFirstLetsGo)
{
    const std::string path = LockPath();
    auto first = std::make_unique<InstanceLock>(path);
    ASSERT_EQ(first->Acquire(), 0);
    InstanceLock second(path);
    EXPECT_EQ(second.Acquire(), InstanceLock::kAlreadyExists);
    first.reset();
    EXPECT_EQ(second.Acquire(), 0);
    std::filesystem::remove(path);
}

TEST(SingleInstance, NoRunningInstanceTakesTheLockAndGoesOn)
{
    InstanceLock lock(LockPath());
    RunningInstance running(UniqueName(), 200);
    Recorded record;
    EXPECT_EQ(SingleInstance(lock, running, RecordingPlatform(record)).Decide(false), std::nullopt);
    EXPECT_TRUE(lock.Held());
    InstanceLock other(LockPath());
    EXPECT_EQ(SingleInstance(other, running, RecordingPlatform(record)).Decide(true), 0)
        << "an instance still starting holds the lock without answering";
    std::filesystem::remove(LockPath());
}

TEST(SingleInstance, RunningInstanceOfTheSameModelIsRaisedAndThisOneGivesWay)
{
    ServedInstance served(UniqueName());
    InstanceLock lock(LockPath());
    RunningInstance running(UniqueName());
    Recorded record;
    EXPECT_EQ(SingleInstance(lock, running, RecordingPlatform(record)).Decide(false), 0);
    EXPECT_EQ(served.raised, 1);
    EXPECT_EQ(served.quitRequests, 0);
    EXPECT_FALSE(lock.Held());
}

TEST(SingleInstance, RunningInstanceOfAnotherModelIsEndedAndReplaced)
{
    ServedInstance served(UniqueName());
    InstanceLock lock(LockPath());
    RunningInstance running(UniqueName());
    Recorded record;
    EXPECT_EQ(SingleInstance(lock, running, RecordingPlatform(record)).Decide(true), std::nullopt);
    // The instance ends only after its answer is on its way.
    for (int i = 0; i < 2000 && served.quitRequests == 0; ++i) {
        QThread::msleep(1);
    }
    EXPECT_EQ(served.quitRequests, 1);
    EXPECT_EQ(record.sweeps, 1);
    EXPECT_EQ(record.sleeps, 1);
    EXPECT_TRUE(lock.Held());
    std::filesystem::remove(LockPath());
}

TEST(SingleInstance, LockStillHeldAfterElevenTriesGivesWay)
{
    ServedInstance served(UniqueName());
    InstanceLock holder(LockPath());
    ASSERT_EQ(holder.Acquire(), 0);
    InstanceLock lock(LockPath());
    RunningInstance running(UniqueName());
    Recorded record;
    EXPECT_EQ(SingleInstance(lock, running, RecordingPlatform(record)).Decide(true), 0);
    EXPECT_EQ(record.sleeps, 11);
    std::filesystem::remove(LockPath());
}

TEST(SingleInstance, LockThatCannotBeCreatedAfterEndingTheOtherEndsWithMinusThree)
{
    ServedInstance served(UniqueName());
    InstanceLock lock("/nonexistent-dadovizud-dir/DaDovizudUI.lock");
    RunningInstance running(UniqueName());
    Recorded record;
    EXPECT_EQ(SingleInstance(lock, running, RecordingPlatform(record)).Decide(true), -3);
    EXPECT_EQ(record.sleeps, 11);
}

TEST(RunningInstance, EndingAnInstanceThatIsGoneReportsAnErrorCode)
{
    {
        ServedInstance served(UniqueName());
        RunningInstance running(UniqueName());
        ASSERT_TRUE(running.Find());
    }
    RunningInstance gone(UniqueName(), 200);
    EXPECT_NE(gone.Terminate(), 0u);
}
