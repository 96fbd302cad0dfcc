#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

// A program started as a child process and stopped with its owner: SIGTERM,
// then SIGKILL when it has not ended after a grace period. The child also
// gets SIGTERM from the kernel should the owner die without cleaning up.
class ChildProcess {
public:
    // Starts program (a path) with args. Throws std::system_error when it
    // cannot be started (fork fails, or the program cannot be executed).
    ChildProcess(const std::string& program, const std::vector<std::string>& args);
    ~ChildProcess();

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return pid_; }

    // Whether the child still runs (reaps it when it has ended).
    bool Running();

    // Ends the child as described above and reaps it. Returns its wait
    // status (as waitpid gives it).
    int Stop(std::chrono::milliseconds grace = std::chrono::milliseconds(2000));

private:
    pid_t pid_ = -1;
    int status_ = -1;
};
