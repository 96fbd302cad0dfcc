/*
 * Starts a program with fork and execv and later ends it. The constructor returns only once exec
 * has succeeded, and throws otherwise. Running reaps the child without blocking, and Stop, which
 * the destructor also calls, escalates from SIGTERM to SIGKILL. A close-on-exec pipe tells the
 * parent whether exec worked. Once the child is reaped, pid_ is -1 and status_ keeps its wait
 * status.
 */
#include "tools/adapter-sim/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);

    // The child reports a failed exec through this pipe; a successful exec
    // closes it unwritten.
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0) {
        int error = errno;
        close(pipeFds[0]);
        close(pipeFds[1]);
        throw std::system_error(error, std::generic_category(), "fork");
    }
    if (pid_ == 0) {
        // The owner may block signals for its own use: the child starts clean.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        signal(SIGINT, SIG_DFL);
        signal(SIGTERM, SIG_DFL);
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The parent may have died before prctl took effect, in which case no signal would ever
        // come, so the child leaves at once.
        if (getppid() != parent) {
            _exit(0);
        }
        execv(program.c_str(), argv.data());
        int error = errno;
        (void)!write(pipeFds[1], &error, sizeof error);
        _exit(127);
    }
    // The parent's write end must be closed, or the read below would never see end of file after a
    // successful exec.
    close(pipeFds[1]);
    int childError = 0;
    ssize_t got;
    do {
        got = read(pipeFds[0], &childError, sizeof childError);
    } while (got < 0 && errno == EINTR);
    close(pipeFds[0]);
    // Bytes on the pipe mean exec failed: the exited child is reaped and its errno thrown. Zero
    // bytes mean the pipe closed on exec.
    if (got > 0) {
        waitpid(pid_, &status_, 0);
        pid_ = -1;
        throw std::system_error(childError, std::generic_category(), "cannot start " + program);
    }
}

ChildProcess::~ChildProcess()
{
    Stop();
}

bool ChildProcess::Running()
{
    if (pid_ <= 0) {
        return false;
    }
    if (waitpid(pid_, &status_, WNOHANG) == pid_) {
        pid_ = -1;
        return false;
    }
    return true;
}

int ChildProcess::Stop(std::chrono::milliseconds grace)
{
    if (!Running()) {
        return status_;
    }
    kill(pid_, SIGTERM);
    auto end = std::chrono::steady_clock::now() + grace;
    // Polls every 10 ms for up to grace, which is 2 s by default.
    while (std::chrono::steady_clock::now() < end) {
        if (waitpid(pid_, &status_, WNOHANG) == pid_) {
            pid_ = -1;
            return status_;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
    pid_ = -1;
    return status_;
}
