#include "link/AdapterClient.h"
#include "link/KdZmqReceive.h"
#include "platform/qt/Desktop.h"
#include "platform/qt/ScriptedDesktop.h"
#include "support/ProgramFolder.h"
#include "toolkit/CPaintManagerUI.h"
#include "toolkit/WinApi.h"
#include "ui/framework/SharedAdapterClient.h"
#include "ui/framework/UiSettings.h"
#include "ui/main/VoDiviravEZUduru.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <optional>

using namespace DuiLib;
using namespace std::chrono;

namespace {

// The stand-in adapter on a port the system picks, with `faults` added to
// its arguments. Endpoint() is empty when it did not start serving.
class StandIn {
public:
    StandIn(const QString& binFolder, const QStringList& faults)
    {
        const QString log = QDir::temp().filePath(QStringLiteral("silent-key-bench-%1.log").arg(++s_count));
        QFile::remove(log);
        m_process.setProgram(QDir(binFolder).filePath(QStringLiteral("KdCloudAdapter")));
        m_process.setArguments(
            QStringList {QStringLiteral("--no-push"), QStringLiteral("--endpoint"),
                QStringLiteral("tcp://127.0.0.1:*"), QStringLiteral("--model"), QStringLiteral("PX20"),
                QStringLiteral("--language"), QStringLiteral("English"), QStringLiteral("--log-file"), log}
            + faults);
        m_process.start();
        m_process.waitForStarted();
        // The log's first line names the endpoint once it is bound.
        const QRegularExpression serving(QStringLiteral("serving (tcp://[0-9.]+:[0-9]+)"));
        for (int tries = 0; tries < 100 && m_endpoint.empty(); ++tries) {
            QFile file(log);
            if (file.open(QIODevice::ReadOnly)) {
                const QRegularExpressionMatch match = serving.match(QString::fromUtf8(file.readAll()));
                if (match.hasMatch()) {
                    m_endpoint = match.captured(1).toStdString();
                }
            }
            QThread::msleep(20);
        }
    }
    ~StandIn()
    {
        m_process.terminate();
        m_process.waitForFinished(3000);
    }

    const std::string& Endpoint() const { return m_endpoint; }

    // Options of a client of this stand-in that takes the adapter, and the
    // CNC with it, as running while this process runs.
    AdapterLinkOptions ClientOptions(int receiveTimeoutMs) const
    {
        AdapterLinkOptions options;
        options.endpoint = m_endpoint;
        options.receiveTimeoutMs = receiveTimeoutMs;
        const qint64 pid = m_process.processId();
        options.processCheck = [pid](std::string_view) {
            return pid > 0 && QFile::exists(QStringLiteral("/proc/%1").arg(pid));
        };
        return options;
    }

private:
    static inline int s_count = 0;
    QProcess m_process;
    std::string m_endpoint;
};

// Presses and releases a key as the keyboard sends it to the window.
void PressKey(HWND window, UINT key)
{
    SendMessage(window, WM_KEYDOWN, key, 0);
    SendMessage(window, WM_KEYUP, key, 0);
}

// F6 on the PX20 menu screen against an adapter known to be silent: from
// the key press to the settings dialog painted. The dialog is modal: a timer
// in its loop finds it, paints it, takes the time and closes it with F7.
void SilentAdapterSettingsKey(benchmark::State& state)
{
    const QString bin = ProgramFolder();
    CPaintManagerUI::SetResourcePath(bin.toLocal8Bit().constData());
    auto desktop = std::make_shared<ScriptedDesktop>();
    SetDesktop(desktop);
    {
        // The model and language come from an adapter that answers.
        StandIn answering(bin, {});
        AdapterClient loader(answering.ClientOptions(2000));
        UiSettings::Shared().Load(loader);
    }
    StandIn silent(bin, {QStringLiteral("--drop"), QStringLiteral("1")});
    if (silent.Endpoint().empty() || UiSettings::Shared().Model() != "PX20") {
        state.SkipWithError("the stand-in adapter did not start");
        SetDesktop(nullptr);
        return;
    }
    // The windows' client waits as long as the program's; a short probe,
    // which shares its liveness record, finds the adapter silent first.
    AdapterClient client(silent.ClientOptions(AdapterLinkOptions::kDefaultReceiveTimeoutMs));
    AdapterClient(silent.ClientOptions(500), AdapterRequestKind::Probe).CLIENT_REQ_GETINTERVAL();
    if (!client.liveness().IsSilent()) {
        state.SkipWithError("the stand-in adapter is not silent");
        SetDesktop(nullptr);
        return;
    }
    SetSharedAdapterClient(&client);
    KdZmqReceive receiver("tcp://127.0.0.1:*");
    auto window = std::make_unique<VoDiviravEZUduru>(receiver);
    window->Create(nullptr, VoDiviravEZUduru::kTitle, 0x96C80000, 0x100, 0, 0, 1024, 768);
    ShowWindow(window->GetHWND(), SW_SHOW);
    QApplication::processEvents();

    for (auto _ : state) {
        std::optional<steady_clock::time_point> painted;
        QTimer finder;
        finder.setInterval(0);
        QObject::connect(&finder, &QTimer::timeout, [&] {
            KdCloudSystemFrame* dialog = window->SystemDialog();
            if (dialog == nullptr || dialog->GetHWND() == nullptr || painted) {
                return;
            }
            UpdateWindow(dialog->GetHWND());
            painted = steady_clock::now();
            PressKey(dialog->GetHWND(), VK_F7);
        });
        finder.start();
        const auto start = steady_clock::now();
        PressKey(window->GetHWND(), VK_F6);
        finder.stop();
        if (!painted) {
            state.SkipWithError("the settings dialog did not open");
            break;
        }
        state.SetIterationTime(duration<double>(*painted - start).count());
    }
    window.reset();
    SetSharedAdapterClient(nullptr);
    SetDesktop(nullptr);
}

} // namespace

BENCHMARK(SilentAdapterSettingsKey)->UseManualTime()->Unit(benchmark::kMillisecond);
