/*
 * Runs status reads on a dedicated thread: Request sets a pending flag under the mutex and wakes
 * Run, which clears it, reads with its own client and passes the result to the deliver callback.
 * The destructor sets the stop flag and joins.
 */
#include "ui/main/StatusWorker.h"

#include "link/AdapterClient.h"
#include "platform/ThreadSignalStack.h"

#include <cstdio>
#include <exception>

// m_thread is declared last, so it starts after every member that Run uses is set.
StatusWorker::StatusWorker(MakeClient makeClient, GatewayStatusReader reader, Deliver deliver)
    : m_makeClient(std::move(makeClient))
    , m_reader(std::move(reader))
    , m_deliver(std::move(deliver))
    , m_thread([this] { Run(); })
{
}

StatusWorker::~StatusWorker()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void StatusWorker::Request(bool backupKnown)
{
    {
        const std::lock_guard lock(m_mutex);
        m_requested = true;
        m_backupKnown = backupKnown;
    }
    m_wake.notify_all();
}

void StatusWorker::Run()
{
    const ThreadSignalStack signalStack;
    const std::unique_ptr<AdapterClient> client = m_makeClient();
    for (;;) {
        bool backupKnown = false;
        {
            std::unique_lock lock(m_mutex);
            // The predicate covers spurious wake-ups and a request made before the wait began;
            // stopping wins over a pending request.
            m_wake.wait(lock, [this] { return m_requested || m_stopping; });
            if (m_stopping) {
                return;
            }
            m_requested = false;
            backupKnown = m_backupKnown;
        }
        try {
            m_deliver(m_reader.Read(*client, backupKnown));
        } catch (const std::exception& error) {
            // A failing socket library leaves this read out; the next tick
            // tries again.
            std::fprintf(stderr, "status read failed: %s\n", error.what());
        }
    }
}
