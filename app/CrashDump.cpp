#include "app/CrashDump.h"

#include "link/AdapterDataFolder.h"
#include "platform/DriveMap.h"
#include "platform/EventLog.h"
#include "platform/ThreadSignalStack.h"

#include <atomic>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <new>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr size_t kFolderCapacity = 4096;

// The folder is copied into static storage at installation so that the
// handler never allocates.
char g_folder[kFolderCapacity];
std::atomic<bool> g_crashing {false};

// A fixed buffer that formats text without allocating, for use inside the
// signal handler.
class Line {
public:
    Line& Text(const char* text)
    {
        while (*text && m_length + 1 < sizeof m_buffer) {
            m_buffer[m_length++] = *text++;
        }
        return *this;
    }

    Line& Unsigned(unsigned long long value, unsigned base = 10, int width = 0)
    {
        char digits[32];
        int count = 0;
        do {
            digits[count++] = "0123456789abcdef"[value % base];
            value /= base;
        } while (value != 0 && count < 32);
        while (count < width && count < 32) {
            digits[count++] = '0';
        }
        while (count > 0 && m_length + 1 < sizeof m_buffer) {
            m_buffer[m_length++] = digits[--count];
        }
        return *this;
    }

    Line& Signed(long long value)
    {
        if (value < 0) {
            Text("-");
            return Unsigned(static_cast<unsigned long long>(-(value + 1)) + 1);
        }
        return Unsigned(static_cast<unsigned long long>(value));
    }

    const char* Data() const { return m_buffer; }
    size_t Size() const { return m_length; }

    void WriteTo(int fd) const
    {
        size_t written = 0;
        while (written < m_length) {
            const ssize_t result = ::write(fd, m_buffer + written, m_length - written);
            if (result <= 0) {
                return;
            }
            written += static_cast<size_t>(result);
        }
    }

    const char* CString()
    {
        m_buffer[m_length] = '\0';
        return m_buffer;
    }

private:
    char m_buffer[kFolderCapacity + 128] = {};
    size_t m_length = 0;
};

const char* SignalName(int signal)
{
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    default:
        return "signal";
    }
}

void AppendTimeStamp(Line& line, const LocalTime& time)
{
    line.Unsigned(static_cast<unsigned>(time.year), 10, 4).Text("-");
    line.Unsigned(static_cast<unsigned>(time.month), 10, 2).Text("-");
    line.Unsigned(static_cast<unsigned>(time.day), 10, 2).Text("T");
    line.Unsigned(static_cast<unsigned>(time.hour), 10, 2).Text("-");
    line.Unsigned(static_cast<unsigned>(time.minute), 10, 2).Text("-");
    line.Unsigned(static_cast<unsigned>(time.second), 10, 2);
}

void CopyFile(const char* path, int to)
{
    const int from = ::open(path, O_RDONLY | O_CLOEXEC);
    if (from < 0) {
        return;
    }
    char buffer[4096];
    ssize_t count;
    while ((count = ::read(from, buffer, sizeof buffer)) > 0) {
        if (::write(to, buffer, static_cast<size_t>(count)) != count) {
            break;
        }
    }
    ::close(from);
}

void WriteThread(int fd)
{
    const long tid = ::syscall(SYS_gettid);
    Line line;
    line.Text("thread: ").Signed(tid).Text(tid == ::getpid() ? " (main)" : "").Text(" name: ");
    line.WriteTo(fd);
    Line path;
    path.Text("/proc/self/task/").Signed(tid).Text("/comm");
    CopyFile(path.CString(), fd);
}

void HandleFatalSignal(int signal, siginfo_t* info, void* context)
{
    // A second fault while the first report is written (on another thread or
    // inside the writer) must not start another report.
    if (!g_crashing.exchange(true)) {
        WriteCrashDump(signal, info, context);
    }
    // End with the signal itself, as the system would have without us. The
    // signal is blocked while its handler runs, so unblock it to let the
    // default action happen now.
    ::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

} // namespace

std::string CrashDumpFileName(const std::string& folder, const LocalTime& time)
{
    Line name;
    AppendTimeStamp(name, time);
    return folder + std::string(name.Data(), name.Size()) + "_KdCloudAdapterUI_4.1.3.dmp";
}

int WriteCrashDump(int signal, const siginfo_t* info, const void* /*context*/)
{
    const LocalTime time = Clock().Now();
    Line path;
    path.Text(g_folder);
    AppendTimeStamp(path, time);
    path.Text("_KdCloudAdapterUI_4.1.3.dmp");
    const int fd = ::open(path.CString(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return 1;
    }

    Line header;
    header.Text("KdCloudAdapterUI_4.1.3 crash report\ntime: ");
    AppendTimeStamp(header, time);
    header.Text("\nprocess: ").Signed(::getpid());
    header.Text("\nsignal: ").Signed(signal).Text(" (").Text(SignalName(signal)).Text(")");
    if (info) {
        header.Text(" code ").Signed(info->si_code);
        header.Text("\naddress: 0x").Unsigned(reinterpret_cast<uintptr_t>(info->si_addr), 16);
    }
    header.Text("\n");
    header.WriteTo(fd);
    WriteThread(fd);

    Line backtraceTitle;
    backtraceTitle.Text("backtrace:\n");
    backtraceTitle.WriteTo(fd);
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, count, fd);

    Line mapsTitle;
    mapsTitle.Text("maps:\n");
    mapsTitle.WriteTo(fd);
    CopyFile("/proc/self/maps", fd);
    ::close(fd);

    Line event;
    event.Text("crash report written: ").Text(path.CString());
    ProgramLog().WriteFromSignalHandler(time, event.CString());
    return 1;
}

std::string CrashReportFolder()
{
    const std::string dataFolder = GetAdapterDataFolder();
    return dataFolder.empty() ? std::string() : MapDrivePath(dataFolder);
}

void InstallCrashHandler(const std::string& folder)
{
    std::strncpy(g_folder, folder.c_str(), kFolderCapacity - 1);
    g_folder[kFolderCapacity - 1] = '\0';

    // The first backtrace() loads the unwinder, which allocates; do it now
    // rather than inside the handler.
    void* warmUp[1];
    ::backtrace(warmUp, 1);

    // A stack overflow leaves no stack for the handler: give the installing
    // thread (the UI thread) an alternate one. It is never taken down, so
    // that a crash while the process ends is reported too.
    // Kept in static storage without a destructor rather than on the heap,
    // so that nothing is left unreferenced at exit either.
    alignas(ThreadSignalStack) static unsigned char installingThreadStack[sizeof(ThreadSignalStack)];
    static const bool installed = (new (installingThreadStack) ThreadSignalStack, true);
    static_cast<void>(installed);

    struct sigaction action { };
    action.sa_sigaction = HandleFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : kFatalSignals) {
        ::sigaction(signal, &action, nullptr);
    }
}
