/*
 * Runs the simulated adapter as a child process that logs to a file in a fresh temporary folder,
 * and reads that file to tell what the adapter did. The constructor blocks until the log shows it
 * serving; Log rereads the whole file on every call and WaitForLog polls it. Stop and the
 * destructor end the child; the destructor also deletes the folder.
 */
#include "SimProcess.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace {

std::filesystem::path FreshFolder()
{
    static int counter = 0;
    // The pid and a counter keep folders apart between runs and between objects in one run, e.g.
    // dadovizud-sim-812-3; remove_all clears anything left under that name.
    auto folder = std::filesystem::temp_directory_path()
        / ("dadovizud-sim-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

std::filesystem::path SimProcess::BinDir()
{
    const char* fromEnvironment = std::getenv("DADOVIZUD_BIN_DIR");
    // An unset or empty variable falls back to the built-in default folder.
    return fromEnvironment && *fromEnvironment ? fromEnvironment : DADOVIZUD_DEFAULT_BIN_DIR;
}

SimProcess::SimProcess(const std::vector<std::string>& args)
    : m_folder(FreshFolder())
    , m_logFile(m_folder / "adapter.log")
{
    std::vector<std::string> all = args;
    all.push_back("--log-file");
    all.push_back(m_logFile.string());
    // The caller's arguments come first; --log-file is added so that Log knows where to read.
    m_process.emplace((BinDir() / "KdCloudAdapter").string(), all);
    m_pid = m_process->Pid();
    if (!WaitForLog("NOTE serving", 5000)) {
        // The destructor does not run when a constructor throws, so the child is stopped here.
        m_process->Stop();
        throw std::runtime_error(
            "the stand-in adapter does not serve (is port 9026 taken?); its log:\n" + Log());
    }
}

SimProcess::~SimProcess()
{
    Stop();
    // The error_code overload of remove_all keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

pid_t SimProcess::CorvanePid() const
{
    const std::string marker = "started Corvane, pid ";
    std::string log = Log();
    auto at = log.find(marker);
    // Example: a log line "started Corvane, pid 4321" gives 4321, since stol stops at the first
    // non-digit.
    return at == std::string::npos ? 0 : static_cast<pid_t>(std::stol(log.substr(at + marker.size())));
}

std::string SimProcess::Log() const
{
    std::ifstream file(m_logFile);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool SimProcess::WaitForLog(const std::string& text, int timeoutMs) const
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The log is searched before the deadline is checked, so text already present is found even
    // with timeoutMs 0.
    while (Log().find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

int SimProcess::Stop()
{
    return m_process ? m_process->Stop(std::chrono::milliseconds(5000)) : -1;
}
