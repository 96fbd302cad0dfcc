#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

class AdapterClient;

// Runs the main window's periodic reads (status, chart data, administrator)
// on a thread of its own, with a client and socket of its own, so that an
// adapter that answers slowly or not at all never holds up the window
// thread. A job hands its result to the window itself, by posting it.
//
// Jobs run one after another in the order they were first queued; a job
// queued while one of the same kind still waits replaces it, so a tick that
// comes while the adapter is slow does not pile up. The worker's client is
// the probe that tells when a silent adapter answers again.
class AdapterWorker {
public:
    // Makes the worker's client; called on the worker's thread, which then
    // owns it.
    using MakeClient = std::function<std::unique_ptr<AdapterClient>()>;
    // Runs on the worker's thread with its client.
    using Job = std::function<void(AdapterClient&)>;

    explicit AdapterWorker(MakeClient makeClient);
    // Drops the jobs still waiting and waits for one under way to end (at
    // most the client's time-out per request).
    ~AdapterWorker();
    AdapterWorker(const AdapterWorker&) = delete;
    AdapterWorker& operator=(const AdapterWorker&) = delete;

    // Queues `job` as a job of `kind`. Returns at once.
    void Post(int kind, Job job);

private:
    void Run();

    MakeClient m_makeClient;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::pair<int, Job>> m_jobs;
    bool m_stopping = false;
    std::thread m_thread;
};
