/*
 * Times two drive pages against a KdCloudAdapter process started for each benchmark: the panel
 * models' folder list and the desktop drive page. StandIn launches the adapter on a free local
 * port and waits for it to answer. It then installs its client as the shared client the windows
 * use and loads UiSettings from it. Each benchmark skips when the adapter is not running, creates
 * its window once, and times only the per-iteration work.
 */
#include "link/AdapterClient.h"
#include "link/SyncFolderList.h"
#include "support/ProgramFolder.h"
#include "tests/ui/drive/DrivePageHost.h"
#include "toolkit/CPaintManagerUI.h"
#include "toolkit/WinApi.h"
#include "ui/drive/DriveRows.h"
#include "ui/drive/KdSyncFolderListFrame.h"
#include "ui/framework/DialogSlot.h"
#include "ui/framework/SharedAdapterClient.h"
#include "ui/framework/UiSettings.h"

#include <QApplication>
#include <QDir>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QThread>
#include <benchmark/benchmark.h>
#include <memory>
#include <nlohmann/json.hpp>

using namespace DuiLib;

namespace {

// The stand-in adapter on a port of its own, with a client that takes it
// (and its CNC) as running; the windows of the run use that client.
class StandIn {
public:
    StandIn(const QString& binFolder, const char* model)
    {
        // Listening without a port makes the system assign a free one; closing the probe leaves
        // that port for the adapter to bind.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        const QString endpoint = QStringLiteral("tcp://127.0.0.1:%1").arg(probe.serverPort());
        probe.close();
        m_process.setProgram(QDir(binFolder).filePath(QStringLiteral("KdCloudAdapter")));
        m_process.setArguments({QStringLiteral("--no-push"), QStringLiteral("--endpoint"), endpoint,
            QStringLiteral("--model"), QString::fromLatin1(model), QStringLiteral("--log-file"),
            QDir::temp().filePath(QStringLiteral("drive-bench.log"))});
        m_process.start();
        m_process.waitForStarted();
        AdapterLinkOptions options;
        options.endpoint = endpoint.toStdString();
        // Every checked process is reported as running, so this client treats the adapter and its
        // CNC as up.
        options.processCheck = [](std::string_view) { return true; };
        AdapterClient waiter(options, AdapterRequestKind::Probe);
        // Tries up to 50 times, 100 ms apart, so the wait is at most about five seconds; a
        // negative result means no answer yet. The loop ends the same way either way, and
        // Running() decides afterwards.
        for (int tries = 0; tries < 50 && waiter.CLIENT_REQ_GETINTERVAL() < 0; ++tries) {
            QThread::msleep(100);
        }
        m_client = std::make_unique<AdapterClient>(options);
        // Set before any window exists, so the windows created later use this client. The
        // destructor clears it before terminating the process.
        SetSharedAdapterClient(m_client.get());
        UiSettings::Shared().Load(*m_client);
    }
    ~StandIn()
    {
        SetSharedAdapterClient(nullptr);
        m_process.terminate();
        m_process.waitForFinished(3000);
    }
    bool Running()
    {
        // Both checks are needed: a process that started but never answers still gives a negative
        // GETINTERVAL.
        return m_process.state() == QProcess::Running && m_client->CLIENT_REQ_GETINTERVAL() >= 0;
    }

private:
    QProcess m_process;
    std::unique_ptr<AdapterClient> m_client;
};

// Builds an ADAPTER_REP_PANCLOUDLOCALLIST reply with count folders. SyncState cycles i % 7, so
// folder 9 has state 2.
std::string ReplyOfFolders(int count)
{
    nlohmann::json items = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        items.push_back({{"RepoId", "repo-" + std::to_string(i)}, {"RepoName", "文件夹 " + std::to_string(i)},
            {"WorkTree", "D:\\KdCloud\\folder " + std::to_string(i)}, {"AutoSync", true}, {"SyncLocal", true},
            {"SyncState", i % 7}, {"SyncError", ""}, {"RepoSize", "1.5 MB"}, {"RepoPermission", "rw"}});
    }
    return nlohmann::json {{"ID", "ADAPTER_REP_PANCLOUDLOCALLIST"}, {"Items", items}}.dump();
}

// The folder list of the panel models, from a reply of 300 folders to the
// painted page: parsing the reply, paging it and painting the window.
void FolderListReplyToPaint(benchmark::State& state)
{
    const QString bin = ProgramFolder();
    StandIn adapter(bin, "PX10");
    if (!adapter.Running()) {
        state.SkipWithError("the stand-in adapter did not start");
        return;
    }
    CPaintManagerUI::SetResourcePath(bin.toLocal8Bit().constData());
    KdSyncFolderListFrame list;
    list.Create(nullptr, "FolderListFrame", kDialogStyle, 0, 0, 0, 800, 523);
    QApplication::processEvents();
    // The reply text is made once, but each iteration parses it afresh, so parsing is part of the
    // timed work.
    const std::string reply = ReplyOfFolders(300);
    for (auto _ : state) {
        // A new DriveRead and folder list each pass, so nothing is carried over from the previous
        // pass. listRead marks the list as read before it is shown.
        DriveRead read;
        SyncFolderList folders;
        folders.Parse(reply);
        read.listRead = true;
        read.folders = folders.folders();
        list.ShowRead(read);
        // UpdateWindow paints at once, which keeps the paint inside the timed iteration.
        UpdateWindow(list.GetHWND());
    }
    list.Close(1);
    QApplication::processEvents();
}

// The desktop drive page's full refresh against the stand-in adapter: five
// requests and the painted page.
void DrivePageFullRefresh(benchmark::State& state)
{
    const QString bin = ProgramFolder();
    // Model Normal selects the desktop page, where the folder list above uses the PX10 panel
    // model.
    StandIn adapter(bin, "Normal");
    if (!adapter.Running()) {
        state.SkipWithError("the stand-in adapter did not start");
        return;
    }
    CPaintManagerUI::SetResourcePath(bin.toLocal8Bit().constData());
    DrivePageHost host;
    host.Create(nullptr, "page", kDialogStyle, 0, 0, 0, 900, 720);
    QApplication::processEvents();
    for (auto _ : state) {
        // Each iteration times a full refresh followed by an immediate paint of the host window.
        host.page().FullRefresh();
        UpdateWindow(host.GetHWND());
    }
    // Closing the host and draining its messages happen after the loop, so neither is timed.
    host.Close(1);
    QApplication::processEvents();
}

} // namespace

BENCHMARK(FolderListReplyToPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(DrivePageFullRefresh)->Unit(benchmark::kMillisecond);
