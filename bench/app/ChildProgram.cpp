/*
 * Starts a program with posix_spawn, with its standard output piped back to this process and its
 * standard error sent to /dev/null. It then reads that output line by line, reads its peak memory
 * from /proc, and ends it when the object is destroyed. The constructor keeps the read end of the
 * pipe. WaitForLine keeps unfinished lines in m_buffer from one call to the next. EnvironmentWith
 * builds the environment list that the constructor takes.
 */
#include "ChildProgram.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// The pointers point into the strings' own storage and end with nullptr, as posix_spawn's argv and
// envp need, so texts must stay alive and unchanged while they are used.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

ChildProgram::ChildProgram(
    const std::string& program, const std::vector<std::string>& args, const std::vector<std::string>& env)
{
    int pipeEnds[2];
    // O_CLOEXEC keeps both ends out of the child, except descriptor 1: the dup2 there makes a new
    // descriptor without close-on-exec.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<std::string> argv {program};
    argv.insert(argv.end(), args.begin(), args.end());
    // Copied because Pointers needs non-const strings to hand out char* pointers.
    std::vector<std::string> envp = env;
    auto argvPointers = Pointers(argv);
    auto envPointers = Pointers(envp);
    const int error
        = ::posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argvPointers.data(), envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (error != 0) {
        ::close(pipeEnds[0]);
        throw std::system_error(error, std::generic_category(), program);
    }
    m_output = pipeEnds[0];
}

ChildProgram::~ChildProgram()
{
    ::kill(m_pid, SIGTERM);
    int status = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // With WNOHANG, waitpid returns 0 while the child still runs, so this polls every 5 ms, about
    // 400 times within the two seconds.
    while (::waitpid(m_pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= end) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::close(m_output);
}

bool ChildProgram::WaitForLine(std::string_view text, std::chrono::milliseconds timeout)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Only complete lines are tested. The tail after the last newline waits in m_buffer for
        // more data. Lines that do not match are dropped, so a later call never sees them.
        for (auto newline = m_buffer.find('\n'); newline != std::string::npos;
             newline = m_buffer.find('\n')) {
            const bool found
                = std::string_view(m_buffer).substr(0, newline).find(text) != std::string_view::npos;
            m_buffer.erase(0, newline + 1);
            if (found) {
                return true;
            }
        }
        // For example, with a 100 ms timeout and 30 ms already spent, poll waits at most 70 ms.
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd ready {m_output, POLLIN, 0};
        // On a timeout, or -1 from a signal, the loop goes round again, and the deadline check
        // above ends it.
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        char chunk[4096];
        const ssize_t got = ::read(m_output, chunk, sizeof chunk);
        // 0 is end-of-file: the child closed its output or exited.
        if (got <= 0) {
            return false;
        }
        m_buffer.append(chunk, static_cast<size_t>(got));
    }
}

long ChildProgram::PeakResidentKb() const
{
    std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        // A line like "VmHWM:   12345 kB" gives 12345, because stol skips the leading spaces and
        // stops at the space before "kB".
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& overrides)
{
    std::vector<std::string> result;
    const auto overridden = [&overrides](std::string_view entry) {
        // The name keeps its '=', so "PATH=" does not match an entry such as "PATHEXT=...".
        const std::string_view name = entry.substr(0, entry.find('=') + 1);
        for (const std::string& o : overrides) {
            if (std::string_view(o).substr(0, o.find('=') + 1) == name) {
                return true;
            }
        }
        return false;
    };
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (!overridden(*entry)) {
            result.emplace_back(*entry);
        }
    }
    // The overrides come last, in their given order.
    result.insert(result.end(), overrides.begin(), overrides.end());
    return result;
}
