#include "app/SingleInstance.h"

namespace {

constexpr int kLockTries = 11;
constexpr int kLockRetryPauseMs = 1000;

bool MeansAnotherInstance(int result)
{
    return result == InstanceLock::kAlreadyExists || result == InstanceLock::kAccessDenied;
}

} // namespace

SingleInstance::SingleInstance(InstanceLock& lock, const RunningInstance& running, Platform platform)
    : m_lock(lock)
    , m_running(running)
    , m_platform(std::move(platform))
{
}

std::optional<int> SingleInstance::Decide(bool modelSwitched)
{
    if (!m_running.Find()) {
        // An instance may hold the lock without answering yet (it is still
        // starting): give way to it too.
        if (MeansAnotherInstance(m_lock.Acquire())) {
            return 0;
        }
        return std::nullopt;
    }
    if (!modelSwitched) {
        m_running.Raise();
        return 0;
    }
    return ReplaceRunningInstance();
}

std::optional<int> SingleInstance::ReplaceRunningInstance()
{
    if (const unsigned error = m_running.Terminate(); error != 0) {
        if (m_platform.messageBox) {
            m_platform.messageBox(std::to_string(error), "Tip");
        }
        return -1;
    }
    if (m_platform.sweepDeadTrayIcons) {
        m_platform.sweepDeadTrayIcons();
    }
    // The ended instance lets go of the lock only when its process is gone,
    // which may take longer than the first pause: while the lock is still
    // held, keep trying rather than giving up with no instance running.
    int result = -1;
    for (int attempt = 0; attempt < kLockTries; ++attempt) {
        if (m_platform.sleep) {
            m_platform.sleep(kLockRetryPauseMs);
        }
        result = m_lock.Acquire();
        if (result == 0 || result == InstanceLock::kAccessDenied) {
            break;
        }
    }
    if (result == 0) {
        return std::nullopt;
    }
    return MeansAnotherInstance(result) ? 0 : -3;
}
