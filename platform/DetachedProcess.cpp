/*
 * Starts a program detached through posix_spawnp. SpawnSetup owns the spawn attributes and file
 * actions, and Prepare fills them. StartDetached builds the null-terminated argument array, spawns
 * the program, and hands the child to a detached thread that reaps it.
 */
#include "platform/DetachedProcess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

// Passed to posix_spawnp, so the child gets this process's environment.
extern char** environ;

namespace {

// posix_spawn attributes and file actions, released on scope exit.
class SpawnSetup {
public:
    SpawnSetup()
    {
        posix_spawnattr_init(&m_attributes);
        posix_spawn_file_actions_init(&m_actions);
    }
    ~SpawnSetup()
    {
        posix_spawn_file_actions_destroy(&m_actions);
        posix_spawnattr_destroy(&m_attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    // A session of its own (so a terminal's signals do not reach it), default
    // signal handling and an empty signal mask whatever this thread blocks,
    // silent standard streams and no inherited descriptors.
    bool Prepare()
    {
        sigset_t none;
        sigemptyset(&none);
        sigset_t all;
        sigfillset(&all);
        // SIGKILL and SIGSTOP cannot have their handling changed, so they are left out of the set
        // reset to default handling.
        sigdelset(&all, SIGKILL);
        sigdelset(&all, SIGSTOP);
        return posix_spawnattr_setflags(
                   &m_attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF)
            == 0
            && posix_spawnattr_setsigmask(&m_attributes, &none) == 0
            && posix_spawnattr_setsigdefault(&m_attributes, &all) == 0
            && posix_spawn_file_actions_addopen(&m_actions, 0, "/dev/null", O_RDONLY, 0) == 0
            && posix_spawn_file_actions_addopen(&m_actions, 1, "/dev/null", O_WRONLY, 0) == 0
            && posix_spawn_file_actions_adddup2(&m_actions, 1, 2) == 0
            && posix_spawn_file_actions_addclosefrom_np(&m_actions, 3) == 0;
    }

    const posix_spawnattr_t* attributes() const { return &m_attributes; }
    const posix_spawn_file_actions_t* actions() const { return &m_actions; }

private:
    posix_spawnattr_t m_attributes;
    posix_spawn_file_actions_t m_actions;
};

} // namespace

pid_t StartDetached(const std::vector<std::string>& argv)
{
    // An empty vector or an empty program name returns -1 before any spawn attempt.
    if (argv.empty() || argv.front().empty()) {
        return -1;
    }
    SpawnSetup setup;
    if (!setup.Prepare()) {
        return -1;
    }
    std::vector<char*> arguments;
    arguments.reserve(argv.size() + 1);
    for (const std::string& argument : argv) {
        // posix_spawnp takes non-const char pointers. The strings stay owned by the caller's
        // vector, which lives until the call returns.
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    // The argument array must end with a null pointer.
    arguments.push_back(nullptr);

    pid_t pid = -1;
    if (posix_spawnp(&pid, arguments[0], setup.actions(), setup.attributes(), arguments.data(), environ)
        != 0) {
        return -1;
    }
    // The thread captures pid by value and retries waitpid when a signal interrupts it, so the
    // child is reaped exactly once.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    }).detach();
    return pid;
}
