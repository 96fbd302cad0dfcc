#pragma once

#include "tools/adapter-sim/ChildProcess.h"

#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// The stand-in adapter started as a real process from the build's program
// folder (DADOVIZUD_BIN_DIR), logging to a file of its own. The constructor
// returns once it serves requests.
class SimProcess {
public:
    // Starts KdCloudAdapter with args. Throws std::runtime_error (with its
    // log) when it does not serve within a few seconds.
    explicit SimProcess(const std::vector<std::string>& args);
    ~SimProcess();

    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    static std::filesystem::path BinDir();

    pid_t Pid() const { return m_pid; }

    // The CNC stand-in's process id as the adapter logged it, 0 without one.
    pid_t CorvanePid() const;

    // Everything logged so far.
    std::string Log() const;

    // Waits up to timeout for text to appear in the log.
    bool WaitForLog(const std::string& text, int timeoutMs) const;

    // Sends SIGTERM and reaps the process. Returns its wait status.
    int Stop();

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_logFile;
    std::optional<ChildProcess> m_process;
    pid_t m_pid = 0;
};
