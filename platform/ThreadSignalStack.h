#pragma once

#include <csignal>
#include <cstddef>

// An alternate signal stack for the calling thread. A thread that overflows
// its own stack can only run a signal handler (the crash report) on a stack
// of its own, and each thread needs its own one: without it the fatal-signal
// handler faults again and the process ends without a report.
//
// Every thread that the program starts begins its thread function with
//
//     const ThreadSignalStack signalStack;
//
// and keeps it for the thread's whole life. The constructor allocates the
// stack and installs it for the calling thread; the destructor puts back the
// alternate stack the thread had before and frees the memory. Construct and
// destroy it on the same thread.
class ThreadSignalStack {
public:
    ThreadSignalStack();
    ~ThreadSignalStack();
    ThreadSignalStack(const ThreadSignalStack&) = delete;
    ThreadSignalStack& operator=(const ThreadSignalStack&) = delete;

    // Whether the stack is installed; false when memory could not be had or
    // the system refused it, in which case the thread runs as before.
    bool Installed() const { return m_installed; }

    // The usable size of the stack in bytes.
    size_t Size() const { return m_size; }

private:
    void* m_mapping = nullptr;
    size_t m_mappingSize = 0;
    size_t m_size = 0;
    stack_t m_previous {};
    bool m_installed = false;
};
