#pragma once

#include <atomic>

// The gateway facts that the status refresh keeps for the whole process and
// that other windows read. (The remote support connection count lives with
// the main window's listener, which receives it.)
class StatusValues {
public:
    // The process-wide values, created on first use and never destroyed.
    static StatusValues& Shared();

    // True while a process of the adapter ("KdCloudAdapter.exe" or
    // "ZuZorodid.exe") runs; set at every status tick.
    std::atomic<bool> adapterRunning {false};
    // True when this device has a local data backup; set by the backup
    // availability check.
    std::atomic<bool> backupAvailable {false};
};
