#include "app/CommandLine.h"
#include "app/CrashDump.h"
#include "app/DiagnosticsArchive.h"
#include "app/DiagnosticsReport.h"
#include "app/FirstPaintWatch.h"
#include "app/InstanceLock.h"
#include "app/InstanceServer.h"
#include "app/ModelArgument.h"
#include "app/RunningInstance.h"
#include "app/ScreenshotMode.h"
#include "app/SingleInstance.h"
#include "app/StartupReport.h"
#include "app/StartupTask.h"
#include "platform/EventLog.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/TrayIcon.h"
#include "toolkit/CPaintManagerUI.h"
#include "toolkit/WinApi.h"
#include "ui/framework/DialogSlot.h"
#include "ui/framework/UiSettings.h"
#include "ui/main/VoDiviravEZUduru.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QThread>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <optional>
#include <string>
#include <vector>

using namespace DuiLib;

namespace {

// The window style of the main window: pop-up, visible, clip siblings and
// children, caption and system menu; the extended style gives it an edge.
constexpr DWORD kMainStyle = 0x96C80000;
constexpr DWORD kMainExStyle = 0x100;

// The exit code of an instance that a newer one replaced.
constexpr int kReplacedExitCode = CommandLine::kExitReplaced;

// The sync folder list is brought forward instead of the main window when it
// is open, as the operator was working in it.
constexpr const char* kFolderListTitle = "FolderListFrame";

// The icons come after the first paint, or after this long when the desktop
// does not show the window.
constexpr int kLatestTrayMs = 2000;

// The first status tick comes after five seconds; the pictures are taken
// just after it.
constexpr int kScreenshotDelayMs = VoDiviravEZUduru::kStatusPeriodMs + 700;

// The name under which the running instance answers newer ones: the main
// window's title, in the lock folder when one is configured (so that test
// runs do not meet the operator's program).
QString InstanceName()
{
    const QString title = QString::fromLatin1(VoDiviravEZUduru::kTitle);
    const QString folder = qEnvironmentVariable("DADOVIZUD_LOCK_DIR");
    return folder.isEmpty() ? title : QDir(folder).filePath(title);
}

QWidget* FindTopLevel(const QString& title)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == title) {
            return window;
        }
    }
    return nullptr;
}

// Brings the program forward for an instance that gave way: the folder list
// when it is open, otherwise the main window, restored and centred.
void RaiseProgram(VoDiviravEZUduru& mainWindow)
{
    mainWindow.ShowWindow(true, true);
    if (QWidget* folderList = FindTopLevel(QString::fromLatin1(kFolderListTitle))) {
        folderList->raise();
        folderList->activateWindow();
        return;
    }
    SetForegroundWindow(mainWindow.GetHWND());
}

SingleInstance::Platform InstancePlatform()
{
    return {
        [](int milliseconds) { QThread::msleep(static_cast<unsigned long>(milliseconds)); },
        [](const std::string& text, const std::string& caption) {
            Desktop().MessageBoxEx(nullptr, text, caption, IDesktop::MB_OK, 0);
        },
        SweepDeadTrayIcons,
    };
}

// Opens the program's log; without it the program goes on.
void OpenProgramLog()
{
    std::string error;
    if (!ProgramLog().Open(EventLog::DefaultFolder(), error)) {
        std::fprintf(stderr, "DaDovizud: %s; going on without a log\n", error.c_str());
    }
}

int WriteDiagnostics(const std::string& path)
{
    std::string error;
    if (!DiagnosticsArchive::CheckTarget(path, error)) {
        std::fprintf(stderr, "DaDovizud: %s\n", error.c_str());
        return CommandLine::kExitFailed;
    }
    OpenProgramLog();
    const auto entries = DiagnosticsReport::Collect(DiagnosticsReport::Sources::ForThisMachine());
    if (!DiagnosticsArchive::Write(path, entries, error)) {
        std::fprintf(stderr, "DaDovizud: %s\n", error.c_str());
        return CommandLine::kExitFailed;
    }
    LogEvent("diagnostics archive written: " + path);
    std::printf("%s\n", path.c_str());
    return CommandLine::kExitOk;
}

// Handles the options that end before the program starts. Returns the exit
// code, or nothing when the program is to start.
std::optional<int> RunCommandLine(const CommandLine& command)
{
    switch (command.action) {
    case CommandLine::Action::Help:
        std::fputs(CommandLine::HelpText().c_str(), stdout);
        return CommandLine::kExitOk;
    case CommandLine::Action::Version:
        std::fputs(CommandLine::VersionText().c_str(), stdout);
        return CommandLine::kExitOk;
    case CommandLine::Action::Error:
        std::fprintf(stderr, "%s\n", command.error.c_str());
        return CommandLine::kExitUsage;
    case CommandLine::Action::Diagnostics:
        return WriteDiagnostics(command.diagnosticsPath);
    case CommandLine::Action::Run:
        break;
    }
    return std::nullopt;
}

std::string ProgramFacts()
{
    const UiSettings& settings = UiSettings::Shared();
    return std::string("DaDovizud ") + DADOVIZUD_VERSION + ", model " + settings.Model() + ", language "
        + settings.Language();
}

} // namespace

int main(int argc, char* argv[])
{
    const CommandLine command = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (const std::optional<int> exitCode = RunCommandLine(command)) {
        return *exitCode;
    }
    // The font configuration (dozens of small XML files) loads while the
    // toolkit connects to the display; the first painted text finds it
    // loaded. The configuration library is safe to initialise from any
    // thread.
    StartupTask fonts([] { FcInit(); });
    OpenProgramLog();

    // Crash reports go to the adapter's data folder from the first moment.
    const std::string dumpFolder = CrashReportFolder();
    InstallCrashHandler(dumpFolder);

    // The model and language come from the adapter in the same time when
    // this is the only instance and no model argument is to change them
    // first. A start that finds the lock taken reads nothing ahead, so that
    // it gives way at once whatever the adapter does.
    InstanceLock lock;
    std::optional<StartupTask> settingsRead;
    if (!IsModelArgument(command.modelArgument) && lock.Acquire() == 0) {
        settingsRead.emplace([] { UiSettings::Shared().Load(); });
    }

    QApplication app(argc, argv);
    // Closing the main window only hides it; the program lives in the tray.
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt installs signal handlers of its own on start; ours come last.
    InstallCrashHandler(dumpFolder);
    // The toolkit asks for the desktop's message bus when it first shows a
    // window (for the accessibility bridge) and waits for it; where no bus
    // runs, the bus library first tries to start one. Asked now, that
    // happens while the main window is built.
    StartupTask sessionBus([] { QDBusConnection::sessionBus(); });

    const QString programFolder = QCoreApplication::applicationDirPath();
    CPaintManagerUI::SetResourcePath(programFolder.toLocal8Bit().constData());
    QDir::setCurrent(programFolder);
    CWindowWnd::SetIconResource(kProgramIcon, "logo_32.png");

    const bool modelSwitched = ApplyModelArgument(command.modelArgument);

    const RunningInstance running(InstanceName());
    SingleInstance single(lock, running, InstancePlatform());
    if (const std::optional<int> exitCode = single.Decide(modelSwitched)) {
        return *exitCode;
    }
    SweepDeadTrayIcons();

    if (settingsRead) {
        settingsRead->Wait();
    } else {
        UiSettings::Shared().Load();
    }
    LogEvent("start: " + ProgramFacts());
    fonts.Wait();
    VoDiviravEZUduru mainWindow;
    const QString title = QString::fromLatin1(VoDiviravEZUduru::kTitle);
    const auto raise = [&mainWindow, &title] {
        RaiseProgram(mainWindow);
        StartupReport::Raised(title);
    };
    // The quit may run on the server's own thread while the window thread is
    // stuck; std::_Exit ends the process from any thread.
    InstanceServer server(InstanceName(), {raise, [] {
                                               LogEvent("end: replaced by a newer start");
                                               std::_Exit(kReplacedExitCode);
                                           }});
    server.Listen();

    if (mainWindow.Create(nullptr, VoDiviravEZUduru::kTitle, kMainStyle, kMainExStyle) == nullptr) {
        return 0;
    }
    mainWindow.CenterWindow();
    // The window's icon and the tray icon (with the first status read it
    // asks for) are not part of the first picture; the operator sees the
    // window sooner when they come just after it. The watch installed last
    // sees the paint first, so the start-up report's line comes before them.
    FirstPaintWatch::Then(
        title,
        [&mainWindow] {
            mainWindow.SetIcon(kProgramIcon);
            mainWindow.AddTrayIcon();
        },
        kLatestTrayMs);
    StartupReport::WatchFirstPaint(title);
    mainWindow.ShowWindow(true, true);

    if (const QString shots = ScreenshotMode::Folder(); !shots.isEmpty()) {
        ScreenshotMode::Schedule(shots, kScreenshotDelayMs);
    }
    CPaintManagerUI::MessageLoop();
    LogEvent("end: " + ProgramFacts());
    return 0;
}
