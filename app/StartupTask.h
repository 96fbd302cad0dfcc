#pragma once

#include <functional>
#include <thread>

// Runs one piece of the start-up on a thread of its own, beside the rest.
// Connecting to the display takes most of the start-up, and most of that is
// waiting for the display server: work that the first picture needs but that
// shares nothing with the window thread's own start fits in that time.
//
// Non-copyable: the thread is joined by Wait() or, at the latest, by the
// destructor, so that the work never outlives what it uses.
class StartupTask {
public:
    explicit StartupTask(std::function<void()> work);
    ~StartupTask();

    StartupTask(const StartupTask&) = delete;
    StartupTask& operator=(const StartupTask&) = delete;

    // Returns once the work is done.
    void Wait();

private:
    std::thread m_thread;
};
