#pragma once

#include "ui/framework/GatewayStatus.h"

#include <functional>

class AdapterClient;

// Reads the gateway's status from the adapter into a GatewayStatus, each
// request once, in the order the adapter expects them. Touches no window, so
// it may run on any thread with a client of that thread's own.
class GatewayStatusReader {
public:
    // Answers whether an adapter process runs.
    using AdapterProbe = std::function<bool()>;

    explicit GatewayStatusReader(AdapterProbe adapterRunning);

    // One status tick: asks the support plug-in for its connection count
    // (the answer comes later as a pushed notice), checks for the adapter
    // process and, while it runs, asks for the cloud mode, the drive and its
    // sync state, the MTConnect and OPC UA servers, the backup state when
    // the device was known to have a backup (`backupKnown`), whether it has
    // one, and the backup state when it has just been found to have one.
    // The remote connection count is left to the caller, who holds it.
    GatewayStatus Read(AdapterClient& client, bool backupKnown) const;

    // The parts that the data management page reads for itself.
    static void ReadInterfaces(AdapterClient& client, GatewayStatus& status);
    static void ReadBackupAvailable(AdapterClient& client, GatewayStatus& status);
    static void ReadBackup(AdapterClient& client, GatewayStatus& status);

private:
    AdapterProbe m_adapterRunning;
};
