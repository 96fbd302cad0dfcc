#include "link/KdZmqReceive.h"
#include "support/ProgramFolder.h"
#include "toolkit/CPaintManagerUI.h"
#include "toolkit/WinApi.h"
#include "ui/framework/UiSettings.h"
#include "ui/main/VoDiviravEZUduru.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QThread>
#include <benchmark/benchmark.h>
#include <memory>

using namespace DuiLib;

namespace {

// The stand-in adapter and its CNC, started for the run on the adapter's
// fixed port. Needs the port free: do not run beside the program.
class StandIn {
public:
    explicit StandIn(const QString& binFolder, const QString& model)
    {
        m_process.setProgram(QDir(binFolder).filePath(QStringLiteral("KdCloudAdapter")));
        m_process.setArguments({QStringLiteral("--corvane"), QStringLiteral("--no-push"),
            QStringLiteral("--model"), model, QStringLiteral("--log-file"),
            QDir::temp().filePath(QStringLiteral("status-tick-bench.log"))});
        m_process.start();
        m_process.waitForStarted();
        // The adapter binds and the CNC stand-in starts within a moment.
        QThread::msleep(500);
    }
    ~StandIn()
    {
        m_process.terminate();
        m_process.waitForFinished(3000);
    }
    bool Running() const { return m_process.state() == QProcess::Running; }

private:
    QProcess m_process;
};

// Everything one timer-1 tick does, with the repaint it causes, on the face
// of `model`.
void StatusTick(benchmark::State& state, const char* model)
{
    const QString bin = ProgramFolder();
    StandIn adapter(bin, QString::fromLatin1(model));
    if (!adapter.Running()) {
        state.SkipWithError("the stand-in adapter did not start");
        return;
    }
    CPaintManagerUI::SetResourcePath(bin.toLocal8Bit().constData());
    UiSettings::Shared().Load();
    KdZmqReceive receiver("tcp://127.0.0.1:*");
    auto window = std::make_unique<VoDiviravEZUduru>(receiver);
    window->Create(nullptr, VoDiviravEZUduru::kTitle, 0x96C80000, 0x100);
    QApplication::processEvents();
    for (auto _ : state) {
        SendMessage(window->GetHWND(), WM_TIMER, VoDiviravEZUduru::kStatusTimer, 0);
        UpdateWindow(window->GetHWND());
    }
    window.reset();
}

} // namespace

BENCHMARK_CAPTURE(StatusTick, Desktop, "Normal")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StatusTick, Panel, "PX20")->Unit(benchmark::kMillisecond);
