#include "StandInMainWindow.h"
#include "ui/main/StatusColours.h"

#include <QTcpServer>
#include <functional>
#include <thread>

using namespace std::chrono;

namespace {

// What the overview must show while the fault lasts.
using StateCheck = std::function<void(const UiDriver&, const StatusBoard&)>;

struct Fault {
    const char* name;
    // The window's face: "Normal" (desktop) or a keypad model.
    const char* model;
    // Whether a stand-in runs, and the options that make it faulty.
    bool adapterRuns;
    std::vector<std::string> adapterFaults;
    // The stand-in is killed after the window has shown it connected.
    bool killed;
    // Another program holds the listener's port when the window starts.
    bool listenerPortTaken;
    StateCheck expectState;
};

void ExpectDisconnected(const UiDriver& ui, const StatusBoard& board)
{
    EXPECT_EQ(ui.Text("Lab_AStatus"), "DisConnected");
    EXPECT_EQ(board.Colours(StatusBoard::Adapter), &StatusColour::Red);
    EXPECT_FALSE(ui.IsVisible("Lab_NStatus"));
}

void ExpectHealthy(const UiDriver& ui, const StatusBoard& board)
{
    EXPECT_EQ(ui.Text("Lab_AStatus"), "Connected");
    EXPECT_EQ(ui.Text("Lab_NStatus"), "Enabled");
    EXPECT_EQ(board.Colours(StatusBoard::Cloud), &StatusColour::Green);
}

// The adapter answers, but nothing it says can be read: the overview does
// not claim a healthy cloud.
void ExpectUnreadAnswers(const UiDriver& ui, const StatusBoard& board)
{
    EXPECT_EQ(ui.Text("Lab_AStatus").find("no answer"), std::string::npos) << "the adapter does answer";
    EXPECT_EQ(ui.Text("Lab_NStatus"), "Abnormal");
    EXPECT_EQ(board.Colours(StatusBoard::Cloud), &StatusColour::Red);
}

void ExpectSilent(const UiDriver& ui, const StatusBoard& board)
{
    EXPECT_EQ(ui.Text("Lab_AStatus").rfind("Abnormal (no answer", 0), 0u) << ui.Text("Lab_AStatus");
    EXPECT_EQ(board.Colours(StatusBoard::Adapter), &StatusColour::Red);
    EXPECT_FALSE(ui.IsVisible("Lab_NStatus"));
}

// A slow adapter answers each request inside the time-out (1000 ms here),
// at 0.8 of it: close enough to show that slow answers are waited for, with
// room left for a loaded machine or a sanitizer build, where 0.9 of it now
// and then ran out.
const std::string kSlowDelayMs = "800";

const Fault kFaults[] = {
    {"Absent", "Normal", false, {}, false, false, ExpectDisconnected},
    {"Silent", "PX20", true, {"--drop", "1"}, false, false, ExpectSilent},
    {"Slow", "PX20", true, {"--delay", kSlowDelayMs}, false, false, ExpectHealthy},
    {"Garbage", "PX20", true, {"--corrupt", "1"}, false, false, ExpectUnreadAnswers},
    {"Oversize", "Normal", true, {"--oversize", "1"}, false, false, ExpectUnreadAnswers},
    {"KilledAndRestarted", "Normal", true, {}, true, false, ExpectDisconnected},
    {"ListenerPortTaken", "Normal", true, {}, false, true, ExpectHealthy},
};

void PrintTo(const Fault& fault, std::ostream* out)
{
    *out << fault.name;
}

bool Healthy(const UiDriver& ui)
{
    return ui.Text("Lab_AStatus") == "Connected" && ui.Text("Lab_NStatus") == "Enabled";
}

const char* kRemoteNotice = R"({"ID":"SUNSERVICE_PUB_MSG","cmd":"current_listsize","size":1,"status":1})";
const char* kRemoteNoticeAnswer = R"({"ID":"SUNSERVICE_PUB_MSG","result":"success"})";

} // namespace

class MainWindowFaultsTest : public StandInMainWindow, public testing::WithParamInterface<Fault> {
protected:
    // Opens the window under the fault, fires a tick and checks that the
    // window stays responsive while the read waits for the adapter and after
    // it, and that the read shows the true state.
    UiDriver OpenUnderFault()
    {
        const Fault& fault = GetParam();
        if (fault.listenerPortTaken) {
            EXPECT_TRUE(m_portHolder.listen(QHostAddress::LocalHost));
            ListenOn("tcp://127.0.0.1:" + std::to_string(m_portHolder.serverPort()), milliseconds(100));
        }
        if (fault.adapterRuns) {
            StartAdapter(fault.adapterFaults);
        }
        UiDriver ui = Open(fault.model);
        if (fault.killed) {
            Tick();
            ExpectHealthy(ui, *window->Status());
            KillAdapter();
        }
        const int shown = window->StatusReadsShown();
        RequestTick();
        ExpectResponsive(ui);
        WaitForStatus(shown);
        fault.expectState(ui, *window->Status());
        ExpectResponsive(ui);
        return ui;
    }

    // Lets the listener bind once another program no longer holds its port.
    void FreeListenerPort()
    {
        m_portHolder.close();
        const auto deadline = steady_clock::now() + seconds(3);
        while (receiver->boundEndpoint().empty() && steady_clock::now() < deadline) {
            std::this_thread::sleep_for(milliseconds(10));
        }
    }

private:
    QTcpServer m_portHolder;
};

// While the fault lasts the window answers the operator at once, shows the
// true state, and its listener answers the adapter's notices (once its port
// is free).
TEST_P(MainWindowFaultsTest, StaysResponsiveShowsTheTruthAndLosesNothing)
{
    UiDriver ui = OpenUnderFault();
    if (GetParam().listenerPortTaken) {
        EXPECT_EQ(receiver->boundEndpoint(), "") << "another program holds the port";
        FreeListenerPort();
    }
    EXPECT_EQ(PushToListener(kRemoteNotice), kRemoteNoticeAnswer);
    if (std::string(GetParam().model) == "Normal") {
        EXPECT_EQ(ui.Text("Lab_rstatus"), "Online") << "the notice reached the window";
    }
    EXPECT_TRUE(IsWindow(window->GetHWND()));
}

class MainWindowRecoveryTest : public MainWindowFaultsTest { };

// Within two ticks of a sound stand-in serving again the overview shows the
// adapter connected and the cloud in use.
TEST_P(MainWindowRecoveryTest, ShowsASoundAdapterWithinTwoTicks)
{
    UiDriver ui = OpenUnderFault();
    StopAdapter();
    StartAdapter();
    Tick();
    if (!Healthy(ui)) {
        Tick();
    }
    ExpectHealthy(ui, *window->Status());
}

INSTANTIATE_TEST_SUITE_P(Faults, MainWindowFaultsTest, testing::ValuesIn(kFaults),
    [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Faults, MainWindowRecoveryTest, testing::ValuesIn(kFaults),
    [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });
