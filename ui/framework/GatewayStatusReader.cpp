/*
 * Fills a GatewayStatus from the adapter through a fixed sequence of requests. It checks liveness
 * between groups, so an adapter that falls silent stops the read early. Read runs the sequence.
 * The static helpers each fill one part and can also run alone. The status is returned by value,
 * and the client is only borrowed for the call.
 */
#include "ui/framework/GatewayStatusReader.h"

#include "link/AdapterClient.h"
#include "link/AdapterLiveness.h"

#include <cstdio>

namespace {

// Whether the adapter fell silent during this read; then the status says so
// and the rest of the read is left out, so that a silent adapter costs the
// read one time-out and not one per request.
bool FellSilent(AdapterClient& client, GatewayStatus& status)
{
    const AdapterLiveness::State state = client.liveness().Read();
    if (!state.silent) {
        return false;
    }
    status.adapterSilent = true;
    if (state.lastAnswer) {
        // Sixteen bytes fit "HH:MM:SS" and its terminator; snprintf truncates rather than
        // overflowing if a field has more digits.
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", state.lastAnswer->hour, state.lastAnswer->minute,
            state.lastAnswer->second);
        status.lastAnswer = text;
    }
    return true;
}

} // namespace

GatewayStatusReader::GatewayStatusReader(AdapterProbe adapterRunning)
    : m_adapterRunning(std::move(adapterRunning))
{
}

GatewayStatus GatewayStatusReader::Read(AdapterClient& client, bool backupKnown) const
{
    GatewayStatus status;
    // Sent before the process check, even when no adapter runs; nothing here reads its answer.
    client.ADAPTERUI_REQ_STOPREMOTESUPPORT("get_current_listsize");
    status.adapterRunning = m_adapterRunning();
    // Without a process every part stays unread, with its defaults.
    if (!status.adapterRunning || FellSilent(client, status)) {
        return status;
    }

    status.cloudRead = client.CLIENT_REQ_INITMODE();
    // Mode and connection are taken only from a request that succeeded; otherwise they keep their
    // defaults.
    if (status.cloudRead) {
        status.cloudMode = client.initMode();
        status.cloudConnected = client.connected();
    }
    if (FellSilent(client, status)) {
        return status;
    }

    std::string platform;
    // The platform out-value is asked for but not kept.
    status.driveRead = client.CLIENT_REQ_PANSTATE(status.driveEnabled, platform);
    if (status.driveRead && status.driveEnabled) {
        status.driveSync = client.CLIENT_REQ_PANALLSYNCSTATE();
    }
    if (FellSilent(client, status)) {
        return status;
    }

    ReadInterfaces(client, status);
    if (FellSilent(client, status)) {
        return status;
    }

    // A known backup is read before the availability check, and a newly found one after it.
    // Example: known=false with available=true reads once at the end, and known=true reads once at
    // the start; no path reads twice.
    status.backupInOverview = backupKnown;
    if (backupKnown) {
        ReadBackup(client, status);
    }
    ReadBackupAvailable(client, status);
    if (status.backupAvailable && !backupKnown) {
        ReadBackup(client, status);
    }
    return status;
}

void GatewayStatusReader::ReadInterfaces(AdapterClient& client, GatewayStatus& status)
{
    status.interfacesRead = client.UI_REQ_MTCANDOPCUASTATUS();
    if (status.interfacesRead) {
        status.mtcRunning = client.mtcRunning();
        status.mtcNumber = client.mtcNumber();
        status.opcUaRunning = client.opcUaRunning();
    }
}

void GatewayStatusReader::ReadBackupAvailable(AdapterClient& client, GatewayStatus& status)
{
    std::string value;
    // The request must succeed. Then any answer but "N" or "n", an empty one included, counts as
    // available.
    status.backupAvailable = client.CLIENT_REQ_BACKUPENABLE(value) && value != "N" && value != "n";
}

void GatewayStatusReader::ReadBackup(AdapterClient& client, GatewayStatus& status)
{
    // Cleared first so that no error from an earlier read survives. It is cleared again on
    // failure, so an error is kept only with a successful read.
    status.backupError.clear();
    status.backupRead = client.CLIENT_REQ_BACKUP("READ", status.backupError);
    status.backupValue = status.backupRead ? client.backupValue() : std::string();
    if (!status.backupRead) {
        status.backupError.clear();
    }
}
