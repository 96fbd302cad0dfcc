#pragma once

#include <condition_variable>
#include <mutex>

// A gate between threads: opens once, stays open. A fake adapter's handler
// waits at it to play an adapter that does not answer yet.
class Gate {
public:
    void Open()
    {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    void Wait()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
};
