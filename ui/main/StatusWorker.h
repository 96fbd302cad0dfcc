#pragma once

#include "ui/framework/GatewayStatus.h"
#include "ui/framework/GatewayStatusReader.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class AdapterClient;

// Reads the gateway's status on a thread of its own, with a client and
// socket of its own, so that an adapter that answers slowly or not at all
// never holds up the window thread. Each finished read is handed to
// `deliver` on the worker's thread; the window posts it to itself.
//
// Reads asked for while one runs are merged into one read after it. The
// worker's requests are the probe that tells when a silent adapter answers
// again.
class StatusWorker {
public:
    // Makes the worker's client; called on the worker's thread, which then
    // owns it.
    using MakeClient = std::function<std::unique_ptr<AdapterClient>()>;
    // Receives each read; called on the worker's thread.
    using Deliver = std::function<void(GatewayStatus)>;

    StatusWorker(MakeClient makeClient, GatewayStatusReader reader, Deliver deliver);
    // Waits for a read under way to end (at most the client's time-out).
    ~StatusWorker();
    StatusWorker(const StatusWorker&) = delete;
    StatusWorker& operator=(const StatusWorker&) = delete;

    // Asks for one read; `backupKnown` says whether the device was last known
    // to have a local backup. Returns at once.
    void Request(bool backupKnown);

private:
    void Run();

    MakeClient m_makeClient;
    GatewayStatusReader m_reader;
    Deliver m_deliver;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_requested = false;
    bool m_backupKnown = false;
    bool m_stopping = false;
    std::thread m_thread;
};
