// The installed program's command line, run as a process: options that end
// at once must not need a display, and the diagnostics archive is written
// from the folders the environment names.
#include "ZipReader.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Result of one program run. exitCode stays -1 when the program timed out or did not exit
// normally.
struct Finished {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class ProgramOnAdapterPorts : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "dadovizud-cli-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
    }
    void TearDown() override { fs::remove_all(m_root); }

    // Runs the program without a display, with its drives and state folder
    // in the test's own folder.
    Finished Start(const QStringList& arguments) const { return Start(arguments, m_root / "state"); }

    // Drive D names a folder that is never created, so the program sees it missing. Passing a
    // state folder lets a test make the log folder unwritable.
    Finished Start(const QStringList& arguments, const fs::path& stateFolder) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(name);
        }
        environment.insert("XDG_STATE_HOME", QString::fromStdString(stateFolder.string()));
        environment.insert("DADOVIZUD_DRIVE_C", QString::fromStdString((m_root / "c").string()));
        environment.insert("DADOVIZUD_DRIVE_D", QString::fromStdString((m_root / "no-d").string()));
        QProcess program;
        program.setProcessEnvironment(environment);
        // The binary is taken from the build folder given at compile time, not from the PATH.
        program.start(QString::fromUtf8(DADOVIZUD_BUILT_BIN_DIR "/DaDovizud"), arguments);
        Finished run;
        // A run that takes over 20 s or ends abnormally keeps exitCode -1. Its output is read
        // either way, so a failing check can show it.
        if (program.waitForFinished(20000) && program.exitStatus() == QProcess::NormalExit) {
            run.exitCode = program.exitCode();
        }
        run.out = program.readAllStandardOutput().toStdString();
        run.err = program.readAllStandardError().toStdString();
        return run;
    }

    fs::path m_root;
};

} // namespace

TEST_F(ProgramOnAdapterPorts, HelpVersionAndWrongOptionsEndAtOnceWithTheirCodes)
{
    struct Case {
        QStringList arguments;
        int exitCode;
        std::string out;
        std::string err;
    };
    // Help and version exit 0 with output only on standard output. Wrong options exit 2 with a
    // single error line on standard error and nothing on standard output.
    const Case cases[] = {
        {{"--help"}, 0, "Exit codes:", ""},
        {{"PX10", "-h"}, 0, "Usage: DaDovizud", ""},
        {{"--version"}, 0, std::string("DaDovizud ") + DADOVIZUD_VERSION + "\n", ""},
        {{"--bogus"}, 2, "", "DaDovizud: unknown option '--bogus' (see DaDovizud --help)\n"},
        {{"--diagnostics"}, 2, "", "--diagnostics needs the file to write"},
    };
    for (const Case& c : cases) {
        const Finished run = Start(c.arguments);
        const std::string shown = c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode) << shown << run.err;
        EXPECT_NE(run.out.find(c.out), std::string::npos) << shown << run.out;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << shown << run.err;
        if (c.exitCode != 0) {
            EXPECT_TRUE(run.out.empty()) << shown;
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << shown << run.err;
        }
    }
    EXPECT_FALSE(fs::exists(m_root / "state")) << "an option that ends at once opened the log";
}

TEST_F(ProgramOnAdapterPorts, DiagnosticsWritesTheArchiveOnceAndRefusesToOverwriteIt)
{
    // Crash reports and the device record are read from this folder under drive C, which the
    // program finds through DADOVIZUD_DRIVE_C.
    const fs::path data = m_root / "c" / "ProgramData" / "KdCloudAdapter" / "KdCloudAdapter";
    fs::create_directories(data);
    std::ofstream(data / "2026-05-06T07-08-09_KdCloudAdapterUI_4.1.3.dmp") << "signal: 6";
    std::ofstream(data / "Device.json")
        << R"({"ContactPhone":"13812345678","Email":"ops@kd.cn","Brand":"Kd"})";
    fs::create_directories(m_root / "state" / "dadovizud");
    // The log is dadovizud/dadovizud.log under XDG_STATE_HOME, which Start points at m_root/state.
    std::ofstream(m_root / "state" / "dadovizud" / "dadovizud.log") << "2026-05-06 07:08:00.000 start\n";
    const std::string archive = (m_root / "d.zip").string();

    const Finished first = Start({"--diagnostics", QString::fromStdString(archive)});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    std::map<std::string, std::string> files = ReadZip(archive);
    EXPECT_NE(files["about.txt"].find(std::string("DaDovizud ") + DADOVIZUD_VERSION), std::string::npos);
    EXPECT_NE(files["log.txt"].find("07:08:00.000 start"), std::string::npos);
    EXPECT_EQ(files["crash/2026-05-06T07-08-09_KdCloudAdapterUI_4.1.3.dmp"], "signal: 6");
    // The archived device record is masked: the phone keeps only its last two digits, and the mail
    // no longer shows its local part.
    EXPECT_NE(files["Device.json"].find("*********78"), std::string::npos);
    EXPECT_EQ(files["Device.json"].find("1381"), std::string::npos);
    EXPECT_EQ(files["Device.json"].find("ops@"), std::string::npos);

    // Refused runs must leave the existing archive's write time unchanged and must create no
    // missing folder.
    const auto written = fs::last_write_time(archive);
    struct Case {
        std::string path;
        std::string reason;
    };
    const Case refused[] = {
        {archive, "exists already"},
        {(m_root / "missing" / "d.zip").string(), "No such file or directory"},
    };
    for (const Case& c : refused) {
        const Finished again = Start({"--diagnostics", QString::fromStdString(c.path)});
        // A refused write exits 1, unlike a wrong command line's 2, and gives its reason on one
        // line.
        EXPECT_EQ(again.exitCode, 1) << c.path;
        EXPECT_NE(again.err.find(c.reason), std::string::npos) << again.err;
        EXPECT_EQ(std::count(again.err.begin(), again.err.end(), '\n'), 1) << again.err;
    }
    EXPECT_EQ(fs::last_write_time(archive), written);
    EXPECT_FALSE(fs::exists(m_root / "missing"));
}

TEST_F(ProgramOnAdapterPorts, ALogFolderThatCannotBeWrittenIsOneLineAndTheArchiveIsStillWritten)
{
    std::ofstream(m_root / "not-a-folder") << "x";
    const std::string archive = (m_root / "d.zip").string();

    // The state folder path is an ordinary file, so the log folder cannot be created inside it.
    const Finished run = Start({"--diagnostics", QString::fromStdString(archive)}, m_root / "not-a-folder");

    // The log failure is reported on one line, yet the run still exits 0 and writes the archive.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("cannot create the log folder"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(ReadZip(archive).count("about.txt"), 1u);
}
