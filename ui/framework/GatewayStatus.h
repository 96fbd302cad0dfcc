#pragma once

#include <string>

// What one status read found out about the gateway, as plain data: the
// overview, the data management page and the tray tooltip all show it, and it
// can be read on one thread and shown on another.
//
// A part whose request got no answer is marked unread and keeps its defaults.
struct GatewayStatus {
    // True while a process of the adapter runs. When false nothing else was
    // asked and every other part is unread.
    bool adapterRunning = false;
    // True when the adapter runs but a request of this read got no answer
    // in time; the parts after it were not asked. `lastAnswer` is the local
    // time ("HH:MM:SS") of its latest answer, empty when it never answered.
    bool adapterSilent = false;
    std::string lastAnswer;

    // The cloud mode ("ALL"/"all": cloud in use, "mtc"/"MTC": local
    // interfaces only) and, in cloud mode, whether the cloud is connected.
    bool cloudRead = false;
    std::string cloudMode;
    bool cloudConnected = false;

    // Connections of the remote-support plug-in, as last pushed by it.
    int remoteConnections = 0;

    // The cloud drive switch and, while it is on, the state of its sync.
    bool driveRead = false;
    bool driveEnabled = false;
    std::string driveSync;

    // The MTConnect agent (with its number) and the OPC UA server.
    bool interfacesRead = false;
    bool mtcRunning = false;
    int mtcNumber = 0;
    bool opcUaRunning = false;

    // Whether this device has a local backup (this read's check), whether the
    // overview shows its row (the device was known to have one when the read
    // began), and the backup's state ("TRUE", "FALSE") with the error that
    // came with it.
    bool backupAvailable = false;
    bool backupInOverview = false;
    bool backupRead = false;
    std::string backupValue;
    std::string backupError;

    bool CloudInUse() const { return cloudMode == "ALL" || cloudMode == "all"; }
    bool LocalOnly() const { return cloudMode == "mtc" || cloudMode == "MTC"; }

    bool operator==(const GatewayStatus&) const = default;
};
