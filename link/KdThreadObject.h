#pragma once

#include <atomic>
#include <thread>

// Base of an object that runs a loop on its own thread: Start creates the
// thread, which calls Run again and again while Run returns true and the
// object is running.
//
// A derived class must call Stop in its own destructor, so that the thread
// ends before the derived part it uses is destroyed.
class KdThreadObject {
public:
    KdThreadObject() = default;
    virtual ~KdThreadObject();
    KdThreadObject(const KdThreadObject&) = delete;
    KdThreadObject& operator=(const KdThreadObject&) = delete;

    // Starts the thread unless it runs already. Returns whether it runs.
    bool Start();

    // Clears the running flag, wakes the thread (Wake) and waits for it to
    // end. Does nothing when the thread was never started.
    void Stop();

    bool running() const { return m_running.load(); }
    std::thread::id threadId() const { return m_threadId; }

protected:
    // One round of the loop. Returns true to be called again.
    virtual bool Run() = 0;

    // Makes a Run that waits for something return soon; called by Stop after
    // the running flag is cleared.
    virtual void Wake() { }

private:
    void ThreadLoop();

    std::atomic<bool> m_running {false};
    std::thread m_thread;
    std::thread::id m_threadId;
};
