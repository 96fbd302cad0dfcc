/*
 * Registers the sync-drive requests with the dispatcher. Each handler reads request fields, calls
 * the SyncFolderStore held in AdapterState and returns a reply body; the dispatcher then stamps
 * the reply ID on it. Handlers hold raw pointers to the state and its drive, so the state must
 * outlive every call of them. Operations that change the drive pass s->Now(), so the store stamps
 * changes against the adapter's clock.
 */
#include "tools/adapter-sim/AdapterState.h"
#include "tools/adapter-sim/RequestDispatcher.h"
#include "tools/adapter-sim/RequestFields.h"
#include "tools/adapter-sim/RequestHandlers.h"

using nlohmann::json;
using namespace RequestFields;

namespace {

// A folder operation's reply: "result" and, when asked for, "error".
json FolderOutcome(const std::string& error, bool withErrorText)
{
    // "result" is true exactly when the store returned an empty error text, so an empty string
    // means success.
    json reply = {{"result", error.empty()}};
    if (withErrorText) {
        // The key is written even when error is empty, so a successful reply carries an empty
        // "error".
        reply["error"] = error;
    }
    return reply;
}

} // namespace

void RegisterDriveHandlers(RequestDispatcher& dispatcher, AdapterState& state)
{
    AdapterState* s = &state;
    SyncFolderStore* drive = &state.drive;
    dispatcher.Add("CLIENT_REQ_PANSTATE", "ADAPTER_REP_PANSTATE", [drive](const json&) {
        return json {{"PanState", drive->Enabled()}, {"PanType", drive->Type()}};
    });
    dispatcher.Add("CLIENT_REQ_PANENABLE", "ADAPTER_REP_PANENABLE", [s, drive](const json& r) {
        return json {{"result", drive->Enable(Text(r, "Operate"), Text(r, "Type"), s->Now())}};
    });
    dispatcher.Add("CLIENT_REQ_PANACCOUNTINFO", "ADAPTER_REP_PANACCOUNTINFO", [drive](const json&) {
        return json {{"total", SyncFolderStore::kTotalBytes}, {"usage", drive->UsedBytes()}};
    });
    dispatcher.Add("CLIENT_REQ_SYNCNOW", "ADAPTER_REP_SYNCNOW", [s, drive](const json&) {
        // Both flags must be set; && short-circuits, so SyncNow is not called at all while offline
        // and the reply is false.
        bool online = s->externalNetwork && s->cloudConnected;
        return json {{"result", online && drive->SyncNow(s->Now())}};
    });
    dispatcher.Add(
        "CLIENT_REQ_PAUSE_RESTARTSYNC", "ADAPTER_REP_PAUSE_RESTARTSYNC", [s, drive](const json& r) {
            // When Boolean gives nothing, or the drive is disabled, the reply is 1 and auto-sync
            // stays as it was; 0 means it was applied, the reverse of the true/false results
            // elsewhere.
            auto run = Boolean(r, "sync");
            if (!run || !drive->Enabled()) {
                return json {{"result", 1}};
            }
            drive->SetAutoSync(*run, s->Now());
            return json {{"result", 0}};
        });
    dispatcher.Add("CLIENT_REQ_MODIFYSYNCPATH", "ADAPTER_REP_MODIFYSYNCPATH", [s, drive](const json& r) {
        // Modify and add replies carry the error text; release and delete replies carry only
        // "result".
        return FolderOutcome(drive->ModifyPath(Text(r, "folderid"), Text(r, "path"), s->Now()), true);
    });
    dispatcher.Add("CLIENT_REQ_UNSYNCSINGLE", "ADAPTER_REP_UNSYNCSINGLE", [s, drive](const json& r) {
        return FolderOutcome(drive->Release(Text(r, "folderid"), s->Now()), false);
    });
    dispatcher.Add("CLIENT_REQ_PANDELETE", "ADAPTER_REP_PANDELETE", [s, drive](const json& r) {
        return FolderOutcome(drive->Delete(Text(r, "repoid"), s->Now()), false);
    });
    dispatcher.Add("CLIENT_REQ_ADDFOLDER", "ADAPTER_REP_ADDFOLDER", [s, drive](const json& r) {
        return FolderOutcome(drive->AddFolder(Text(r, "name"), Text(r, "path"), s->Now()), true);
    });
    dispatcher.Add("CLIENT_REQ_PANLOG", "ADAPTER_REP_PANLOG", [drive](const json&) {
        return json {{"Items", drive->LogItems()}};
    });
    dispatcher.Add("CLIENT_REQ_PANALLSYNCSTATE", "ADAPTER_REP_PANALLSYNCSTATE", [drive](const json&) {
        // While the drive is disabled this reads "idle", whatever state the store holds.
        return json {{"result", drive->Enabled() ? drive->OverallState() : "idle"}};
    });
    dispatcher.Add("CLIENT_REQ_PANCLOUDLOCALLIST", "ADAPTER_REP_PANCLOUDLOCALLIST", [drive](const json&) {
        return json {{"Items", drive->FolderItems()}};
    });
    dispatcher.Add("CLIENT_REQ_SYNCSTATE", "ADAPTER_REP_SYNCSTATE", [drive](const json&) {
        return json {{"state", drive->AutoSync()}};
    });
}
