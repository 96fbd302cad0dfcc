#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// A program started with posix_spawn whose standard output is read line by
// line (standard error goes to /dev/null). The destructor ends it: SIGTERM,
// then SIGKILL when it has not ended within two seconds.
class ChildProgram {
public:
    // Starts program with args and the environment entries ("NAME=value").
    // Throws std::system_error when it cannot be started.
    ChildProgram(const std::string& program, const std::vector<std::string>& args,
        const std::vector<std::string>& env);
    ~ChildProgram();

    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    pid_t Pid() const { return m_pid; }

    // Waits up to timeout for a line of standard output that contains text.
    // Returns false on timeout or when the program closed its output.
    bool WaitForLine(std::string_view text, std::chrono::milliseconds timeout);

    // The peak resident set size so far (VmHWM) in kB, 0 when unknown.
    long PeakResidentKb() const;

private:
    pid_t m_pid = -1;
    int m_output = -1;
    std::string m_buffer;
};

// The environment of this process with `overrides` ("NAME=value") put in
// place of entries of the same name.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& overrides);
