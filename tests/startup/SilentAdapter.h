#pragma once

#include "integration/SimProcess.h"

// The stand-in adapter made silent: its process is stopped, so it keeps its
// port and still counts as running, but answers nothing, like an adapter that
// hangs. Every request of the program then waits for its full time-out on
// the thread that made it. The destructor lets the adapter run again.
class SilentAdapter {
public:
    explicit SilentAdapter(const SimProcess& adapter);
    ~SilentAdapter();

    SilentAdapter(const SilentAdapter&) = delete;
    SilentAdapter& operator=(const SilentAdapter&) = delete;

    // Lets the adapter run again; it then answers what waited.
    void Resume();

    // Waits up to timeoutMs until a request lies unread at the adapter's
    // request port, that is until some thread of the program waits for an
    // answer. Returns whether one does.
    bool WaitForWaitingRequest(int timeoutMs) const;

private:
    pid_t m_pid;
    bool m_stopped = true;
};
