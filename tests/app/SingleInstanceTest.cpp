/*
 * Tests how a starting instance deals with one already running. It uses a lock on a file path, a
 * server that answers line requests on a local socket named per test process, and a
 * RunningInstance client of that name that finds, raises or ends the instance.
 * SingleInstance::Decide combines them: it returns nullopt when this instance should go on and an
 * exit code when it should give way. A recording Platform stands in for its sleeps, message box
 * and sweep. ServedInstance runs the server inside the test process, so a test decides when posted
 * window-thread work runs.
 */
#include "app/SingleInstance.h"

#include "app/InstanceServer.h"
#include "app/LocalSocket.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QThread>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// A running instance in this process whose window thread is the test's
// thread: what the server posts to it runs only when the test lets it
// (RunPosted), never while the test waits in a blocking client call, as in
// an instance whose window thread is busy.
class ServedInstance {
public:
    // The two handlers count raise and quit requests. The quit handler also notes whether it ran
    // on the application's main thread, which is the window thread here.
    explicit ServedInstance(
        const QString& name, std::chrono::milliseconds quitGrace = InstanceServer::kQuitGrace)
        : m_server(name,
            {[this] { ++raised; },
                [this] {
                    quitOnWindowThread = QThread::currentThread() == QCoreApplication::instance()->thread();
                    ++quitRequests;
                }},
            quitGrace)
    {
        EXPECT_TRUE(m_server.Listen());
    }

    // Runs what the server posted to the window thread, such as a raise or a quit.
    static void RunPosted() { QCoreApplication::processEvents(); }

    // Waits up to two seconds, without running what was posted, until the
    // quit handler ran.
    bool WaitForQuit() const
    {
        // Polls without running events, so here only the serving thread can call the quit handler.
        for (int i = 0; i < 2000 && quitRequests == 0; ++i) {
            QThread::msleep(1);
        }
        return quitRequests > 0;
    }

    // Atomic because the serving thread may update them while the test thread reads them.
    std::atomic<int> raised {0};
    std::atomic<int> quitRequests {0};
    std::atomic<bool> quitOnWindowThread {false};

private:
    InstanceServer m_server;
};

QString UniqueName()
{
    // The process id keeps names apart between test processes. All servers and clients in one test
    // share this name.
    return QStringLiteral("DaDovizud test %1").arg(getpid());
}

std::string LockPath()
{
    return (std::filesystem::temp_directory_path() / ("dadovizud-lock-" + std::to_string(getpid()))).string();
}

// What the recording platform saw: the number of sleep and sweep calls, and the last message box
// text and caption.
struct Recorded {
    int sleeps = 0;
    int sweeps = 0;
    std::string boxText;
    std::string boxCaption;
};

SingleInstance::Platform RecordingPlatform(Recorded& record)
{
    // Every sleep must be one second, so the sleep count gives the time waited; for example, 11
    // sleeps for eleven tries.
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
    // 0 means the lock was acquired, and kAlreadyExists means another holder has it. Destroying
    // the first holder lets the second acquire it.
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
    // Decide(true) asks to replace an instance of another model. The first SingleInstance still
    // holds the lock, so this one gives way with 0.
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
    // Decide returns 0 even though the test thread, which is the served instance's window thread,
    // is blocked in this call. So the answer must come from the serving thread.
    EXPECT_EQ(SingleInstance(lock, running, RecordingPlatform(record)).Decide(false), 0)
        << "the running instance answers while its window thread is busy";
    EXPECT_EQ(served.raised, 0) << "the raise waits for the window thread";
    ServedInstance::RunPosted();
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
    // Replacing returns nullopt, so this instance goes on. The other is told to quit, the sweep
    // runs once, and the lock is taken after one one-second sleep.
    EXPECT_EQ(SingleInstance(lock, running, RecordingPlatform(record)).Decide(true), std::nullopt);
    // The instance ends only after its answer is on its way.
    EXPECT_TRUE(served.WaitForQuit());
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
    // Another holder keeps the lock, so after eleven one-second tries Decide gives way with 0.
    EXPECT_EQ(SingleInstance(lock, running, RecordingPlatform(record)).Decide(true), 0);
    EXPECT_EQ(record.sleeps, 11);
    std::filesystem::remove(LockPath());
}

TEST(SingleInstance, LockThatCannotBeCreatedAfterEndingTheOtherEndsWithMinusThree)
{
    ServedInstance served(UniqueName());
    // The lock's folder does not exist, so acquiring always fails, and after the same eleven tries
    // Decide returns -3.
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
        // Leaving the block destroys the served instance, so no server listens under the name
        // afterwards.
        ASSERT_TRUE(running.Find());
    }
    RunningInstance gone(UniqueName(), 200);
    // Terminate returns 0 on success; here no server listens, so it must return nonzero.
    EXPECT_NE(gone.Terminate(), 0u);
}

// The window thread ends the instance when it is free; when it is busy past
// the grace period the serving thread does, and the window thread, getting
// to its posted quit later, does not end it a second time.
TEST(InstanceServer, QuitRunsOnceOnTheWindowThreadOrAfterTheGraceOnTheServingThread)
{
    {
        // With a one-minute grace the serving thread does not end it in time, so the quit must
        // come from the posted work run on this thread.
        ServedInstance free(UniqueName(), 1min);
        ASSERT_EQ(RunningInstance(UniqueName()).Terminate(), 0u);
        for (int i = 0; i < 2000 && free.quitRequests == 0; ++i) {
            ServedInstance::RunPosted();
            QThread::msleep(1);
        }
        EXPECT_EQ(free.quitRequests, 1);
        EXPECT_TRUE(free.quitOnWindowThread);
    }
    {
        // With a 20 ms grace and no events run, the serving thread calls quit itself. Running the
        // posted quit afterwards must not call it again.
        ServedInstance busy(UniqueName(), 20ms);
        ASSERT_EQ(RunningInstance(UniqueName()).Terminate(), 0u);
        ASSERT_TRUE(busy.WaitForQuit());
        EXPECT_FALSE(busy.quitOnWindowThread);
        ServedInstance::RunPosted();
        EXPECT_EQ(busy.quitRequests, 1);
    }
}

TEST(InstanceServer, AnswersEachRequestOnItsOwnLineAndRefusesOthers)
{
    ServedInstance served(UniqueName());
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
    // Surrounding spaces are trimmed, and an unknown request gets error. Each case uses a new
    // connection.
    const struct {
        QByteArray request;
        QByteArray answer;
    } cases[] = {
        {"pid\n", "ok " + pid + "\n"},
        {"raise\n", "ok\n"},
        {"  pid \n", "ok " + pid + "\n"},
        {"restart\n", "error\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request.toStdString());
        QLocalSocket socket;
        socket.connectToServer(UniqueName());
        ASSERT_TRUE(socket.waitForConnected(2000));
        socket.write(c.request);
        socket.flush();
        // An answer may arrive in pieces, so reading waits until a whole line is there.
        while (!socket.canReadLine()) {
            ASSERT_TRUE(socket.waitForReadyRead(2000));
        }
        EXPECT_EQ(socket.readLine(), c.answer);
    }
    // Only the raise request posts work, so running it raises once.
    ServedInstance::RunPosted();
    EXPECT_EQ(served.raised, 1);
}

// A request longer than any the server knows is dropped with its
// connection; the server goes on answering others.
TEST(InstanceServer, DropsAnOverlongRequestAndGoesOnServing)
{
    ServedInstance served(UniqueName());
    int error = 0;
    {
        const LocalSocket socket = LocalSocket::Connect(UniqueName().toStdString(), 2s, error);
        ASSERT_TRUE(socket.Valid()) << error;
        // The 4096-character line exceeds any known request, so the server drops the connection
        // without answering, and the 64-byte ReadLine fails.
        ASSERT_TRUE(socket.Write(std::string(4096, 'p') + "\n"));
        EXPECT_FALSE(socket.ReadLine(64, 2s, error));
    }
    // A new client still finds the instance afterwards, so the server kept serving.
    EXPECT_TRUE(RunningInstance(UniqueName()).Find());
}

// Another user may not command the instance: a process of another user gets
// no answer, whatever the file permissions let it do.
TEST(InstanceServer, AnswersNoOtherUser)
{
    if (::getuid() != 0) {
        GTEST_SKIP() << "switching users needs root";
    }
    ServedInstance served(UniqueName());
    const std::string name = UniqueName().toStdString();
    const pid_t child = ::fork();
    if (child == 0) {
        // 65534 is the unprivileged "nobody".
        if (::setuid(65534) != 0) {
            ::_exit(2);
        }
        int error = 0;
        const LocalSocket socket = LocalSocket::Connect(name, 1s, error);
        // The child reports through its exit code: 1 when it got an answer, 0 when it did not, and
        // 2 when it could not switch user.
        const bool answered = socket.Valid() && socket.Write("pid\n") && socket.ReadLine(64, 1s, error);
        ::_exit(answered ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the other user was answered";
    EXPECT_TRUE(RunningInstance(UniqueName()).Find());
}
