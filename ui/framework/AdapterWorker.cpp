/*
 * Keeps a queue of keyed jobs under m_mutex, which Run drains on the worker thread with a client
 * it makes there; Post and the destructor wake it through m_wake.
 */
#include "ui/framework/AdapterWorker.h"

#include "link/AdapterClient.h"
#include "platform/ThreadSignalStack.h"

#include <algorithm>
#include <cstdio>
#include <exception>

AdapterWorker::AdapterWorker(MakeClient makeClient)
    : m_makeClient(std::move(makeClient))
    , m_thread([this] { Run(); })
{
}

AdapterWorker::~AdapterWorker()
{
    {
        const std::lock_guard lock(m_mutex);
        // Jobs still waiting are dropped, and Run checks m_stopping before taking one, so none
        // starts after this.
        m_stopping = true;
        m_jobs.clear();
    }
    m_wake.notify_all();
    m_thread.join();
}

void AdapterWorker::Post(int kind, Job job)
{
    {
        const std::lock_guard lock(m_mutex);
        const auto queued = std::find_if(
            m_jobs.begin(), m_jobs.end(), [kind](const auto& entry) { return entry.first == kind; });
        if (queued != m_jobs.end()) {
            // Replaces the waiting job in place, so it keeps its position in the queue.
            queued->second = std::move(job);
        } else {
            m_jobs.emplace_back(kind, std::move(job));
        }
    }
    m_wake.notify_all();
}

void AdapterWorker::Run()
{
    const ThreadSignalStack signalStack;
    const std::unique_ptr<AdapterClient> client = m_makeClient();
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return !m_jobs.empty() || m_stopping; });
            if (m_stopping) {
                return;
            }
            job = std::move(m_jobs.front().second);
            m_jobs.pop_front();
        }
        try {
            // The job runs outside the lock, so Post never waits for a slow read.
            job(*client);
        } catch (const std::exception& error) {
            // A failing socket library leaves this read out; the next tick
            // tries again.
            std::fprintf(stderr, "adapter read failed: %s\n", error.what());
        }
    }
}
