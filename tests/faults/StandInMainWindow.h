#pragma once

#include "integration/SimProcess.h"
#include "link/AdapterClient.h"
#include "link/KdZmqReceive.h"
#include "platform/qt/ScriptedDesktop.h"
#include "support/ProgramSkins.h"
#include "support/UiDriver.h"
#include "ui/main/VoDiviravEZUduru.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The main window against the stand-in adapter (with its CNC stand-in) as
// real processes, on an endpoint of the test's own. The windows' client
// reaches the stand-in with a receive time-out of kTimeOutMs and takes
// "KdCloudAdapter.exe" and "Corvane.exe" as running exactly while this test's
// stand-in processes run, so that tests running at the same time cannot
// confuse it. The window's timers are stopped: the test
// fires each status tick itself.
class StandInMainWindow : public testing::Test {
protected:
    // The production time-out (10 s) scaled down to a tenth; delays that
    // stand for a slow adapter are scaled the same way.
    static constexpr int kTimeOutMs = 1000;
    // The longest a status read may take: seven requests of a slow adapter.
    static constexpr std::chrono::milliseconds kReadDeadline {15000};
    // What an operator waits at most for a key or click that sends nothing.
    static constexpr std::chrono::milliseconds kResponsive {200};

    void SetUp() override;
    void TearDown() override;

    // Starts the stand-in (push off) and its CNC on the test's endpoint with
    // `faults` added to the stand-in's arguments.
    void StartAdapter(const std::vector<std::string>& faults = {});
    // Stops it with SIGTERM, or kills it with SIGKILL, and reaps it.
    void StopAdapter();
    void KillAdapter();

    // Makes the window's listener bind `endpoint` (before Open).
    void ListenOn(const std::string& endpoint, std::chrono::milliseconds bindRetryPause);

    // Creates the main window for `model` in English, as the program does.
    UiDriver Open(const std::string& model);

    // Fires a status tick and returns at once; the read arrives later.
    void RequestTick();
    // Waits until the window has shown a read after the `shown`th.
    void WaitForStatus(int shown);
    // Fires a tick and waits for its read.
    void Tick();

    // Presses a key or clicks a control that sends no request (F7 hides the
    // keypad face; the desktop face switches between two pages) and expects
    // it handled within kResponsive.
    void ExpectResponsive(UiDriver& ui);

    // Sends a pushed notice to the window's listener as the adapter does.
    // Returns the listener's answer, empty when none came within a second.
    std::string PushToListener(const std::string& notice);

    std::string adapterEndpoint;
    std::shared_ptr<std::atomic<pid_t>> adapterPid = std::make_shared<std::atomic<pid_t>>(0);
    std::shared_ptr<std::atomic<pid_t>> cncPid = std::make_shared<std::atomic<pid_t>>(0);
    std::unique_ptr<SimProcess> adapter;
    std::unique_ptr<AdapterClient> client;
    std::unique_ptr<KdZmqReceive> receiver;
    std::unique_ptr<VoDiviravEZUduru> window;

private:
    ProgramSkins m_skins;
    std::shared_ptr<ScriptedDesktop> m_desktop = std::make_shared<ScriptedDesktop>();
    std::string m_model;
};

// A loopback endpoint on a port that is free now.
std::string FreeLoopbackEndpoint();
