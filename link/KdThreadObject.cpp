/*
 * Runs a derived object's Run on a thread of its own. Start creates the thread, and ThreadLoop
 * repeats Run until it returns false or the flag is cleared. Stop and the destructor both clear
 * the flag and join the thread.
 */
#include "link/KdThreadObject.h"

#include "platform/ThreadSignalStack.h"

KdThreadObject::~KdThreadObject()
{
    m_running = false;
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

bool KdThreadObject::Start()
{
    // exchange sets the flag and returns its old value in one step, so two concurrent Starts
    // create only one thread.
    if (!m_running.exchange(true)) {
        if (m_thread.joinable()) {
            // A previous run ended by itself; collect it before starting anew.
            m_thread.join();
        }
        m_thread = std::thread(&KdThreadObject::ThreadLoop, this);
        m_threadId = m_thread.get_id();
    }
    return m_running.load();
}

void KdThreadObject::Stop()
{
    m_running = false;
    Wake();
    // Joining from the thread itself would throw, so a Stop called inside Run only clears the flag
    // and wakes.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) {
        m_thread.join();
    }
}

void KdThreadObject::ThreadLoop()
{
    const ThreadSignalStack signalStack;
    while (m_running.load()) {
        if (!Run()) {
            break;
        }
    }
    // Cleared here too, so a loop ended by Run returning false shows as not running and can be
    // started again.
    m_running = false;
}
