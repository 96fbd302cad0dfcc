#include "link/AdapterClient.h"
#include "platform/DriveMap.h"
#include "support/ProgramFolder.h"
#include "toolkit/CPaintManagerUI.h"
#include "toolkit/WinApi.h"
#include "ui/binding/BindEntries.h"
#include "ui/framework/DialogSlot.h"
#include "ui/framework/SharedAdapterClient.h"
#include "ui/framework/UiSettings.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

using namespace DuiLib;
using namespace std::chrono;

namespace {

constexpr const char* kCloudPassword = "kd123456";

// The stand-in adapter (PX10, English) on a free port, with a client of the
// windows' kind that takes it as running, and drive C: in a temporary folder
// for the QR pictures, and a plain dialog that stands for the remote page.
class Bench {
public:
    // Skips the benchmark of `state` when the stand-in does not serve.
    explicit Bench(benchmark::State& state)
    {
        Start();
        if (!Ready()) {
            state.SkipWithError("the stand-in adapter did not start");
        }
    }
    ~Bench()
    {
        m_opener.reset();
        SetSharedAdapterClient(nullptr);
        m_process.terminate();
        m_process.waitForFinished(3000);
        SetDriveRoot('C', "");
    }
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;

    bool Ready() const { return m_client != nullptr; }
    AdapterClient& Client() { return *m_client; }
    HWND Opener() const { return m_opener->GetHWND(); }

private:
    void Start()
    {
        SetDriveRoot('C', m_drive.path().toStdString());
        const QString bin = ProgramFolder();
        CPaintManagerUI::SetResourcePath(bin.toLocal8Bit().constData());
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        const QString endpoint = QStringLiteral("tcp://127.0.0.1:%1").arg(probe.serverPort());
        probe.close();
        m_process.setProgram(QDir(bin).filePath(QStringLiteral("KdCloudAdapter")));
        m_process.setArguments(
            {QStringLiteral("--no-push"), QStringLiteral("--endpoint"), endpoint, QStringLiteral("--model"),
                QStringLiteral("PX10"), QStringLiteral("--language"), QStringLiteral("English"),
                QStringLiteral("--log-file"), QDir::temp().filePath("bind-bench.log")});
        m_process.start();
        m_process.waitForStarted();
        AdapterLinkOptions options;
        options.endpoint = endpoint.toStdString();
        options.receiveTimeoutMs = 2000;
        options.processCheck = [](std::string_view) { return true; };
        AdapterClient waiter(options, AdapterRequestKind::Probe);
        for (int tries = 0; tries < 50 && waiter.CLIENT_REQ_GETINTERVAL() < 0; ++tries) {
            QThread::msleep(100);
        }
        auto client = std::make_unique<AdapterClient>(options);
        UiSettings::Shared().Load(*client);
        if (UiSettings::Shared().Model() != "PX10" || !client->CLIENT_REQ_READ()) {
            return;
        }
        m_client = std::move(client);
        SetSharedAdapterClient(m_client.get());
        m_opener = std::make_unique<KdCloudSetBindManageFrame>(true, nullptr);
        m_opener->Create(nullptr, "opener", kDialogStyle, 0, 0, 0, 800, 600);
        QApplication::processEvents();
    }

    QTemporaryDir m_drive;
    QProcess m_process;
    std::unique_ptr<AdapterClient> m_client;
    std::unique_ptr<KdCloudSetBindManageFrame> m_opener;
};

// Times `press` until the dialog `probe` finds has been painted; a timer in
// the dialog's modal loop paints it, takes the time and closes it with F7.
void TimeOpening(
    benchmark::State& state, const std::function<void()>& press, const std::function<HWND()>& probe)
{
    for (auto _ : state) {
        std::optional<steady_clock::time_point> painted;
        QTimer finder;
        finder.setInterval(0);
        QObject::connect(&finder, &QTimer::timeout, [&] {
            const HWND dialog = probe();
            if (dialog == nullptr || painted) {
                return;
            }
            UpdateWindow(dialog);
            painted = steady_clock::now();
            SendMessage(dialog, WM_KEYDOWN, VK_F7, 0);
            SendMessage(dialog, WM_KEYUP, VK_F7, 0);
        });
        finder.start();
        const auto start = steady_clock::now();
        press();
        finder.stop();
        if (!painted) {
            state.SkipWithError("the dialog did not open");
            break;
        }
        state.SetIterationTime(duration<double>(*painted - start).count());
    }
}

HWND WindowOf(const CWindowWnd* window)
{
    return window != nullptr ? window->GetHWND() : nullptr;
}

// The bind button without an administrator: the look-up, the code read, the
// QR picture made and loaded, the frame painted.
void BindQrFrame(benchmark::State& state)
{
    Bench bench(state);
    if (!bench.Ready()) {
        return;
    }
    std::string reply;
    bench.Client().CLIENT_REQ_ADMININFO(reply);
    const std::string admin = nlohmann::json::parse(reply)["adminuser"].value("username", "");
    std::string message;
    int errorno = -1;
    bench.Client().CLIENT_REQ_LOGOUTBIND(admin, kCloudPassword, message, errorno);
    BindEntries entries(bench.Client(), UiSettings::Shared());
    TimeOpening(
        state, [&] { entries.OpenBind(bench.Opener()); }, [&] { return WindowOf(entries.BindFrame()); });
    bench.Client().CLIENT_REQ_SETBIND(admin, kCloudPassword, message, errorno);
}

// A button of the remote page: `open` presses it through BindEntries, `shown`
// finds the dialog it opens.
template<typename Open, typename Shown> void TimeEntry(benchmark::State& state, Open open, Shown shown)
{
    Bench bench(state);
    if (!bench.Ready()) {
        return;
    }
    BindEntries entries(bench.Client(), UiSettings::Shared());
    TimeOpening(
        state, [&] { (entries.*open)(bench.Opener()); }, [&] { return WindowOf((entries.*shown)()); });
}

// The bind button with an administrator: the administrator check.
void AdminCheck(benchmark::State& state)
{
    TimeEntry(state, &BindEntries::OpenBind, &BindEntries::Validation);
}

// The bind management button: the first page read and shown.
void BindManagement(benchmark::State& state)
{
    TimeEntry(state, &BindEntries::OpenBindManage, &BindEntries::BindManage);
}

// F3 or F4 in the bind management dialog: the set-administrator or release
// dialog.
void ManageChild(
    benchmark::State& state, UINT key, const std::function<HWND(const KdCloudBindManageFrame&)>& probe)
{
    Bench bench(state);
    if (!bench.Ready()) {
        return;
    }
    KdCloudBindManageFrame manage;
    manage.Create(bench.Opener(), "KdCloudBindManageFrame", kDialogStyle, 0, 0, 77, 800, 523);
    QApplication::processEvents();
    TimeOpening(
        state,
        [&] {
            SendMessage(manage.GetHWND(), WM_KEYDOWN, key, 0);
            SendMessage(manage.GetHWND(), WM_KEYUP, key, 0);
        },
        [&] { return probe(manage); });
}

void SetAdministrator(benchmark::State& state)
{
    ManageChild(
        state, VK_F3, [](const KdCloudBindManageFrame& manage) { return WindowOf(manage.SetAdminDialog()); });
}

void ReleaseBinding(benchmark::State& state)
{
    ManageChild(
        state, VK_F4, [](const KdCloudBindManageFrame& manage) { return WindowOf(manage.ReleaseDialog()); });
}

} // namespace

BENCHMARK(BindQrFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(AdminCheck)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BindManagement)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SetAdministrator)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReleaseBinding)->UseManualTime()->Unit(benchmark::kMillisecond);
