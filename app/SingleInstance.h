#pragma once

#include "app/InstanceLock.h"
#include "app/RunningInstance.h"

#include <functional>
#include <optional>
#include <string>

// Decides whether this process goes on as the one instance of the program:
// it gives way to a running instance (which comes to the front), replaces a
// running instance that shows another model, or takes the instance lock.
class SingleInstance {
public:
    struct Platform {
        // Waits between the tries to take the lock after ending the other
        // instance.
        std::function<void(int milliseconds)> sleep;
        // Shows a message box without owner (text, caption) and waits for OK.
        std::function<void(const std::string& text, const std::string& caption)> messageBox;
        // Removes the tray icons that ended processes left behind.
        std::function<void()> sweepDeadTrayIcons;
    };

    SingleInstance(InstanceLock& lock, const RunningInstance& running, Platform platform);

    // Returns nothing when this process is to go on (it then holds the
    // lock), or the exit code to end with: 0 when it gave way, -1 when the
    // other instance could not be ended, -3 when the lock could not be taken
    // after ending it.
    std::optional<int> Decide(bool modelSwitched);

private:
    std::optional<int> ReplaceRunningInstance();

    InstanceLock& m_lock;
    const RunningInstance& m_running;
    Platform m_platform;
};
