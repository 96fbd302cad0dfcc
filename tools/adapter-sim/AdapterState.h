#pragma once

#include "tools/adapter-sim/BindRegistry.h"
#include "tools/adapter-sim/RemoteSupport.h"
#include "tools/adapter-sim/RepairBook.h"
#include "tools/adapter-sim/SyncFolderStore.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

struct SimOptions;

// Everything the stand-in adapter remembers while it runs. Used by the
// request thread only; the request handlers read and change it directly.
class AdapterState {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using TimeSource = std::function<TimePoint()>;

    // Start values from the options; now gives the current time (tests pass
    // their own).
    AdapterState(const SimOptions& options, TimeSource now);

    TimePoint Now() const { return now_(); }

    // Issues a six-digit binding code: a new one on every read, as the cloud
    // issues a fresh code each time the binding frame asks.
    std::string NextVerificationCode();

    // MTConnect's sequence of published samples: grows while the server runs.
    int MtcNumber() const;

    // Switches MTConnect; the sample count starts again when it opens.
    void SetMtcRunning(bool run);

    std::string uuid;
    std::string model;
    std::string language;
    // Data goes to the cloud ("ALL") or only to the local interfaces ("MTC").
    bool externalNetwork = true;
    bool cloudConnected = true;
    bool mtcRunning = true;
    bool opcUaRunning = false;
    bool backupAvailable = true;
    bool backupOn = false;
    bool dataAnalyzeOn = true;
    std::string serverAddress = "https://iot.kdcloud.example/gateway/v4";
    int samplingPeriodMs = 500;
    int restarts = 0;
    std::vector<std::string> alarms;

    BindRegistry binds;
    RepairBook repairs;
    SyncFolderStore drive;
    RemoteSupport support;

private:
    TimeSource now_;
    uint64_t codesIssued_ = 0;
    TimePoint mtcSince_;
};
