// KdCloudAdapter: the stand-in adapter service for running and testing the
// operator program without the real one.

#include "tools/adapter-sim/AdapterServer.h"
#include "tools/adapter-sim/AdapterState.h"
#include "tools/adapter-sim/ChildProcess.h"
#include "tools/adapter-sim/PushQueue.h"
#include "tools/adapter-sim/PushScheduler.h"
#include "tools/adapter-sim/PushSender.h"
#include "tools/adapter-sim/RequestDispatcher.h"
#include "tools/adapter-sim/RequestHandlers.h"
#include "tools/adapter-sim/RequestLog.h"
#include "tools/adapter-sim/SimOptions.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>
#include <unistd.h>

namespace {

// Finds the folder of the running executable through /proc/self/exe, and falls back to the working
// folder when that link cannot be read.
std::filesystem::path OwnFolder()
{
    std::error_code error;
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

// SIGINT and SIGTERM are blocked in every thread and taken by one waiting
// thread, which asks the request loop to stop.
class StopSignal {
public:
    StopSignal()
    {
        sigemptyset(&signals_);
        sigaddset(&signals_, SIGINT);
        sigaddset(&signals_, SIGTERM);
        // The mask applies to the calling thread and is inherited by threads it creates later,
        // including the waiter. The two signals therefore reach those threads only through
        // sigwait.
        pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
        waiter_ = std::thread([this] {
            int signal = 0;
            sigwait(&signals_, &signal);
            received_ = signal;
            stop_ = true;
        });
    }

    ~StopSignal()
    {
        if (!stop_) {
            // With no signal received, the waiter is still in sigwait; sending SIGTERM to that
            // thread alone ends the wait, so join returns.
            pthread_kill(waiter_.native_handle(), SIGTERM);
        }
        waiter_.join();
    }

    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    const std::atomic<bool>& Flag() const { return stop_; }
    int Received() const { return received_; }

private:
    sigset_t signals_;
    std::atomic<bool> stop_ {false};
    std::atomic<int> received_ {0};
    std::thread waiter_;
};

int Run(const SimOptions& options)
{
    // Built first in Run so that every thread started later in Run inherits the blocked signals.
    StopSignal stopSignal;
    std::unique_ptr<RequestLog> log;
    try {
        // With no log file the log goes to standard output; opening the file may throw, which ends
        // the run with exit code 1.
        log = options.logFile.empty() ? std::make_unique<RequestLog>(std::cout)
                                      : std::make_unique<RequestLog>(options.logFile);
    } catch (const std::exception& error) {
        std::cerr << "KdCloudAdapter: " << error.what() << "\n";
        return 1;
    }

    std::optional<ChildProcess> corvane;
    if (options.startCorvane) {
        // The child program is looked for beside this executable, not in the working folder.
        auto program = (OwnFolder() / "Corvane").string();
        try {
            corvane.emplace(program, std::vector<std::string> {});
            log->Note("started Corvane, pid " + std::to_string(corvane->Pid()));
        } catch (const std::exception& error) {
            std::cerr << "KdCloudAdapter: " << error.what() << "\n";
            return 1;
        }
    }

    zmq::context_t context;
    AdapterState state(options, [] { return std::chrono::system_clock::now(); });
    PushQueue pushes(options.push);
    RequestDispatcher dispatcher;
    RegisterAllHandlers(dispatcher, state, pushes);

    std::optional<AdapterServer> server;
    try {
        // Only zmq errors are caught here; a bind failure ends the run with exit code 1.
        server.emplace(context, options.endpoint, dispatcher,
            FaultInjector(options.drop, options.corrupt, options.oversize, options.seed), *log,
            std::chrono::milliseconds(options.delayMs));
    } catch (const zmq::error_t& error) {
        std::cerr << "KdCloudAdapter: cannot bind " << options.endpoint << ": " << error.what() << "\n";
        return 1;
    }
    log->Note("serving " + server->BoundEndpoint() + ", pid " + std::to_string(getpid()) + ", model "
        + options.model + ", language " + options.language + ", delay " + std::to_string(options.delayMs)
        + " ms, drop " + options.drop.Describe() + ", corrupt " + options.corrupt.Describe() + ", oversize "
        + options.oversize.Describe()
        + (options.push ? ", pushing to " + options.listenerEndpoint : ", no pushes"));

    // The sender is always built, but it is started only when pushes are on; Stop is called either
    // way during shutdown.
    PushSender sender(context, options.listenerEndpoint, pushes, *log,
        std::chrono::milliseconds(options.pushAnswerTimeoutMs));
    PushScheduler scheduler(std::chrono::milliseconds(options.pushIntervalMs), state.Now());
    if (options.push) {
        sender.Start();
    }

    // Serves until a signal sets the flag. After each request, and at least every poll interval,
    // the scheduler gets the current time to queue pushes when they are on.
    server->Run(stopSignal.Flag(), [&] {
        if (options.push) {
            scheduler.Tick(state.Now(), state, pushes);
        }
    });

    log->Note("stopping on signal " + std::to_string(stopSignal.Received()));
    // Shutdown closes the push queue and stops the sender first, then destroys the server socket,
    // and stops the child program last.
    pushes.Close();
    sender.Stop();
    server.reset();
    if (corvane) {
        corvane->Stop();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Exit codes: 0 after help or a normal stop, 2 for bad options, 1 when startup fails inside
    // Run.
    OptionsResult parsed = ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (std::holds_alternative<HelpRequested>(parsed)) {
        std::cout << SimUsage();
        return 0;
    }
    if (auto* error = std::get_if<OptionsError>(&parsed)) {
        std::cerr << "KdCloudAdapter: " << error->message << "\n" << SimUsage();
        return 2;
    }
    return Run(std::get<SimOptions>(parsed));
}
