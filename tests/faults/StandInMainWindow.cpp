#include "StandInMainWindow.h"

#include "support/TestSettings.h"
#include "toolkit/WinApi.h"
#include "ui/framework/SharedAdapterClient.h"

#include <QTcpServer>
#include <csignal>
#include <fstream>
#include <zmq.hpp>

using namespace DuiLib;
using namespace std::chrono;

namespace {

// Whether the process runs: it exists and is not a zombie waiting to be
// reaped.
bool ProcessRuns(pid_t pid)
{
    if (pid <= 0) {
        return false;
    }
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) {
        return false;
    }
    // The command name in /proc/<pid>/stat sits in parentheses and may itself contain ") ", so the
    // last match is used. The state letter follows it, and Z (zombie) or X (dead) count as not
    // running.
    const auto end = line.rfind(") ");
    return end != std::string::npos && end + 2 < line.size() && line[end + 2] != 'Z' && line[end + 2] != 'X';
}

} // namespace

std::string FreeLoopbackEndpoint()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost)) {
        // The port is free only once this server closes on return, so another program can still
        // take it first.
        return {};
    }
    return "tcp://127.0.0.1:" + std::to_string(server.serverPort());
}

void StandInMainWindow::SetUp()
{
    ASSERT_TRUE(m_skins.Found()) << m_skins.Folder();
    SetDesktop(m_desktop);
    adapterEndpoint = FreeLoopbackEndpoint();
    ASSERT_FALSE(adapterEndpoint.empty());
    ListenOn("tcp://127.0.0.1:*", milliseconds(100));
}

void StandInMainWindow::TearDown()
{
    // The window goes first because it was built over *receiver. The shared client pointer is
    // cleared before the client it points at is destroyed.
    window.reset();
    receiver.reset();
    SetSharedAdapterClient(nullptr);
    client.reset();
    SetDesktop(nullptr);
    StopAdapter();
}

void StandInMainWindow::StartAdapter(const std::vector<std::string>& faults)
{
    std::vector<std::string> args = {"--corvane", "--no-push", "--endpoint", adapterEndpoint};
    args.insert(args.end(), faults.begin(), faults.end());
    adapter = std::make_unique<SimProcess>(args);
    *adapterPid = adapter->Pid();
    *cncPid = adapter->CorvanePid();
}

void StandInMainWindow::StopAdapter()
{
    // Zeroed ids make ProcessRuns report both names as stopped, since it rejects any pid of zero
    // or less.
    adapter.reset();
    *adapterPid = 0;
    *cncPid = 0;
}

void StandInMainWindow::KillAdapter()
{
    ASSERT_NE(adapter, nullptr);
    kill(adapter->Pid(), SIGKILL);
    StopAdapter();
}

void StandInMainWindow::ListenOn(const std::string& endpoint, milliseconds bindRetryPause)
{
    receiver = std::make_unique<KdZmqReceive>(endpoint, bindRetryPause);
}

UiDriver StandInMainWindow::Open(const std::string& model)
{
    m_model = model;
    UseModelAndLanguage(model, "English");
    // The client connects when it is made: made after the stand-in has bound
    // its port, its first request does not wait for a reconnection.
    AdapterLinkOptions options;
    options.endpoint = adapterEndpoint;
    options.receiveTimeoutMs = kTimeOutMs;
    // The lambda holds copies of the shared pointers, so it sees the ids that later StartAdapter
    // and StopAdapter calls write.
    options.processCheck = [adapterPid = adapterPid, cncPid = cncPid](std::string_view name) {
        return (name == "KdCloudAdapter.exe" && ProcessRuns(adapterPid->load()))
            || (name == "Corvane.exe" && ProcessRuns(cncPid->load()));
    };
    // Without a liveness record of its own the client shares the endpoint's
    // with the status worker's client, as in the program.
    client = std::make_unique<AdapterClient>(options);
    SetSharedAdapterClient(client.get());

    window = std::make_unique<VoDiviravEZUduru>(*receiver);
    const bool panel = model != "Normal";
    EXPECT_NE(window->Create(nullptr, VoDiviravEZUduru::kTitle, 0x96C80000, 0x100, 0, 0, panel ? 1024 : 800,
                  panel ? 768 : 600),
        nullptr);
    // Once these timers are killed, the counts that WaitForStatus compares change only through
    // ticks the test fires.
    for (UINT timer : {VoDiviravEZUduru::kStatusTimer, VoDiviravEZUduru::kChartTimer,
             VoDiviravEZUduru::kAccountTimer, VoDiviravEZUduru::kMemoryTimer}) {
        KillTimer(window->GetHWND(), timer);
    }
    ShowWindow(window->GetHWND(), SW_SHOW);
    UiDriver::ProcessEvents();
    return UiDriver(window->GetHWND());
}

void StandInMainWindow::RequestTick()
{
    SendMessage(window->GetHWND(), WM_TIMER, VoDiviravEZUduru::kStatusTimer, 0);
}

void StandInMainWindow::WaitForStatus(int shown)
{
    // Events are processed while waiting so the finished read can be shown. With shown at 3, it
    // returns once the count reaches 4, or else at kReadDeadline.
    UiDriver::ProcessEventsUntil([&] { return window->StatusReadsShown() > shown; }, kReadDeadline);
    ASSERT_GT(window->StatusReadsShown(), shown) << "no status read arrived";
}

void StandInMainWindow::Tick()
{
    // The count is taken before the tick so that a read shown quickly is not missed.
    const int shown = window->StatusReadsShown();
    RequestTick();
    WaitForStatus(shown);
}

void StandInMainWindow::ExpectResponsive(UiDriver& ui)
{
    const HWND hWnd = window->GetHWND();
    if (m_model != "Normal") {
        ShowWindow(hWnd, SW_SHOW);
        UiDriver::ProcessEvents();
        const auto start = steady_clock::now();
        ui.KeyPress(VK_F7);
        const auto took = duration_cast<milliseconds>(steady_clock::now() - start);
        EXPECT_FALSE(IsWindowVisible(hWnd)) << "F7 hides the menu screen";
        EXPECT_LT(took, kResponsive) << "F7 took " << took.count() << " ms";
        ShowWindow(hWnd, SW_SHOW);
        UiDriver::ProcessEvents();
        return;
    }
    // Neither page asks the adapter anything when it is shown.
    const std::string page = ui.IsSelected("m_remote") ? "m_devicedisk" : "m_remote";
    const auto start = steady_clock::now();
    ASSERT_TRUE(ui.Click(page));
    const auto took = duration_cast<milliseconds>(steady_clock::now() - start);
    EXPECT_TRUE(ui.IsSelected(page));
    EXPECT_LT(took, kResponsive) << page << " took " << took.count() << " ms";
}

std::string StandInMainWindow::PushToListener(const std::string& notice)
{
    const std::string endpoint = receiver->boundEndpoint();
    if (endpoint.empty()) {
        return {};
    }
    zmq::context_t context;
    zmq::socket_t socket(context, zmq::socket_type::req);
    socket.set(zmq::sockopt::linger, 0);
    socket.set(zmq::sockopt::rcvtimeo, 1000);
    socket.connect(endpoint);
    socket.send(zmq::buffer(notice), zmq::send_flags::none);
    zmq::message_t answer;
    // The listener posts to the window: its messages are processed meanwhile.
    bool answered = false;
    // Receiving without waiting keeps the event loop turning, which the window needs in order to
    // handle what the listener posts. Once an answer has arrived, no further receive is tried.
    UiDriver::ProcessEventsUntil(
        [&] { return answered || (answered = socket.recv(answer, zmq::recv_flags::dontwait).has_value()); },
        seconds(1));
    if (!answered) {
        return {};
    }
    // One more pass lets the window handle what the listener posted before the caller inspects it.
    UiDriver::ProcessEvents();
    return answer.to_string();
}
