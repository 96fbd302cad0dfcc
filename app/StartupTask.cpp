/*
 * Starts the work on its own thread at construction and joins it once, in Wait or the destructor.
 */
#include "app/StartupTask.h"

StartupTask::StartupTask(std::function<void()> work)
    : m_thread(std::move(work))
{
}

StartupTask::~StartupTask()
{
    Wait();
}

void StartupTask::Wait()
{
    if (m_thread.joinable()) {
        m_thread.join();
    }
}
