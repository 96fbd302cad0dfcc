#include "link/AdapterClient.h"
#include "platform/DriveMap.h"
#include "support/ProgramFolder.h"
#include "toolkit/CPaintManagerUI.h"
#include "toolkit/WinApi.h"
#include "ui/framework/DialogSlot.h"
#include "ui/framework/UiSettings.h"
#include "ui/repair/KdCloudFixRecordFrame.h"
#include "ui/repair/KdOnlineFixPostByCodeFrame.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

using namespace DuiLib;

namespace {

// The stand-in adapter and its CNC on the adapter's fixed port, with the
// drives in a folder of the run's own. Needs the port free: run it under the
// lock of the stand-in tests and not beside the program.
class StandIn {
public:
    explicit StandIn(const QString& binFolder)
    {
        SetDriveRoot('C', m_drive.path().toStdString());
        SetDriveRoot('D', m_drive.filePath(QStringLiteral("no-drive-d")).toStdString());
        m_process.setProgram(QDir(binFolder).filePath(QStringLiteral("KdCloudAdapter")));
        m_process.setArguments({QStringLiteral("--corvane"), QStringLiteral("--no-push"),
            QStringLiteral("--model"), QStringLiteral("PX20"), QStringLiteral("--log-file"),
            QDir::temp().filePath(QStringLiteral("repair-bench.log"))});
        m_process.start();
        m_process.waitForStarted();
        // A probe waits until the adapter answers: an operator's client gives
        // up at once after a time-out.
        AdapterClient waiter(AdapterLinkOptions {}, AdapterRequestKind::Probe);
        for (int tries = 0; tries < 50 && !waiter.CLIENT_REQ_DEVICEINFOLOCAL(); ++tries) {
            QThread::msleep(100);
        }
        CPaintManagerUI::SetResourcePath(binFolder.toLocal8Bit().constData());
        UiSettings::Shared().Load();
    }
    ~StandIn()
    {
        m_process.terminate();
        m_process.waitForFinished(3000);
        SetDriveRoot('C', "");
        SetDriveRoot('D', "");
    }
    bool Running() const { return m_process.state() == QProcess::Running; }

private:
    QTemporaryDir m_drive;
    QProcess m_process;
};

double Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Opening the QR report: the device, its record and the alarms asked for,
// the payload built, the bitmap written and the window painted once.
void OpenQrReport(benchmark::State& state)
{
    StandIn adapter(ProgramFolder());
    if (!adapter.Running()) {
        state.SkipWithError("the stand-in adapter did not start");
        return;
    }
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        KdOnlineFixPostByCodeFrame frame;
        frame.Create(nullptr, "QR", kDialogStyle, 0, 0, 0, 1024, 665);
        UpdateWindow(frame.GetHWND());
        state.SetIterationTime(Since(start));
        if (!frame.Generated()) {
            state.SkipWithError("no code was made");
            break;
        }
        frame.Close(1);
        QApplication::processEvents();
    }
}

// A press of F2 (next page) or F1 (previous page) on the records until the
// page is painted. `fetched`: the next page comes from the adapter (a new
// window for every press); otherwise the pages come from the cache.
void TurnRecordsPage(benchmark::State& state, bool fetched)
{
    StandIn adapter(ProgramFolder());
    if (!adapter.Running()) {
        state.SkipWithError("the stand-in adapter did not start");
        return;
    }
    std::unique_ptr<KdCloudFixRecordFrame> frame;
    const auto open = [&frame] {
        if (frame) {
            frame->Close(1);
            QApplication::processEvents();
        }
        frame = std::make_unique<KdCloudFixRecordFrame>();
        frame->Create(nullptr, "Records", kDialogStyle, 0, 0, 0, 1024, 665);
        UpdateWindow(frame->GetHWND());
    };
    open();
    bool forward = true;
    for (auto _ : state) {
        if (fetched) {
            state.PauseTiming();
            open();
            state.ResumeTiming();
        }
        const UINT key = forward ? VK_F2 : VK_F1;
        const auto start = std::chrono::steady_clock::now();
        SendMessage(frame->GetHWND(), WM_KEYDOWN, key, 0);
        SendMessage(frame->GetHWND(), WM_KEYUP, key, 0);
        UpdateWindow(frame->GetHWND());
        state.SetIterationTime(Since(start));
        forward = fetched || !forward;
    }
    frame->Close(1);
    QApplication::processEvents();
}

} // namespace

BENCHMARK(OpenQrReport)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TurnRecordsPage, Fetched, true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TurnRecordsPage, Cached, false)->UseManualTime()->Unit(benchmark::kMillisecond);
