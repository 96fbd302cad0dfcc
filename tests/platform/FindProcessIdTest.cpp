#include "platform/FindProcessId.h"

#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A child process running a copy of "sleep" under a chosen file name,
// killed and reaped on destruction.
class NamedProcess {
public:
    explicit NamedProcess(const std::string& fileName)
        : m_dir(std::filesystem::temp_directory_path() / ("findpid-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_dir);
        const auto program = m_dir / fileName;
        std::filesystem::copy_file("/bin/sleep", program, std::filesystem::copy_options::overwrite_existing);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::execl(program.c_str(), program.c_str(), "30", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Wait until the child has replaced its image, so /proc shows the
        // new executable rather than the test program.
        for (int i = 0; i < 2000; ++i) {
            std::error_code error;
            if (std::filesystem::read_symlink("/proc/" + std::to_string(m_pid) + "/exe", error) == program) {
                break;
            }
            ::usleep(1000);
        }
    }
    ~NamedProcess()
    {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        std::filesystem::remove_all(m_dir);
    }
    NamedProcess(const NamedProcess&) = delete;
    NamedProcess& operator=(const NamedProcess&) = delete;

    pid_t pid() const { return m_pid; }

private:
    std::filesystem::path m_dir;
    pid_t m_pid = -1;
};

// Tests run in parallel processes: each test's program name carries its own
// process id so that no test finds another one's child.
std::string UniqueName(const char* base)
{
    return base + std::to_string(::getpid());
}

} // namespace

TEST(FindProcessId, MatchesTheExecutableNameInAnyCaseWithOrWithoutExe)
{
    const std::string name = UniqueName("KdFindPidProbe");
    NamedProcess process(name);
    std::string upper = name, lower = name;
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const std::string& wanted : {name, upper + ".EXE", lower + ".exe", lower + ".Exe"}) {
        EXPECT_EQ(FindProcessId(wanted), process.pid()) << wanted;
    }
}

TEST(FindProcessId, MatchesAnExecutableThatCarriesExeInItsName)
{
    const std::string name = UniqueName("KdFindPidExe");
    NamedProcess process(name + ".exe");
    EXPECT_EQ(FindProcessId(name), process.pid());
    EXPECT_EQ(FindProcessId(name + ".EXE"), process.pid());
}

TEST(FindProcessId, ReturnsZeroWhenNothingMatches)
{
    const std::string name = UniqueName("KdFindPidNone");
    NamedProcess process(name);
    EXPECT_EQ(FindProcessId(name.substr(0, name.size() - 1)), 0);
    EXPECT_EQ(FindProcessId(name + "X.exe"), 0);
    EXPECT_EQ(FindProcessId(""), 0);
    EXPECT_EQ(FindProcessId(".exe"), 0);
}

TEST(FindProcessId, AnyOfSeveralNamesIsFoundInOneLook)
{
    const std::string name = UniqueName("KdFindPidAny");
    NamedProcess process(name);
    const std::string absent = name + "Absent.exe";
    const std::string present = name + ".exe";
    EXPECT_EQ(FindAnyProcessId({absent, present}), process.pid());
    EXPECT_EQ(FindAnyProcessId({present, absent}), process.pid());
    EXPECT_EQ(FindAnyProcessId({absent}), 0);
    EXPECT_EQ(FindAnyProcessId({}), 0);
}

TEST(FindProcessId, ScansThatSkipProcessesWithoutExecutableStillFindNewOnes)
{
    const std::string name = UniqueName("KdFindPidLater");
    // A child that has ended but is not reaped yet runs no executable.
    const pid_t zombie = ::fork();
    if (zombie == 0) {
        ::_exit(0);
    }
    ::usleep(20000);
    EXPECT_EQ(FindProcessId(name), 0);
    EXPECT_EQ(FindProcessId(name), 0) << "a second scan skips what the first met without executable";
    ::waitpid(zombie, nullptr, 0);

    NamedProcess process(name);
    EXPECT_EQ(FindProcessId(name), process.pid());
}
