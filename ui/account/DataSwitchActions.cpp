/*
 * Sends the adapter requests behind the MTConnect, OPC UA and backup switches and turns the backup
 * replies into outcomes the screens show. OutcomeOf maps a change result code to a new state,
 * message row and colour; ViewOf maps a read value and error to a state text, optional tip and
 * colour. ChangeBackup and ReadBackup send the request and pass the client's backupValue() through
 * these mappings, so every caller gets the same meanings.
 */
#include "ui/account/DataSwitchActions.h"

#include "link/AdapterClient.h"

#include <array>

using namespace TextRow;

namespace {

// One refusal code with the text row of its message.
struct CodeRow {
    const char* code;
    int row;
};

// Change results that leave the backup as it was, with their messages.
constexpr std::array<CodeRow, 5> kRefusals = {{
    {"UUIDISNULL", ConfirmCncStarted},
    {"DBNOTCREATE", DatabaseNotCreated},
    {"TABLENOTCREATE", BackupListNotCreated},
    {"DBPASSWORDERROR", DatabasePasswordWrong},
    {"DISKNOTENOUGH", BackupFailedDiskSpace},
}};

// The only outcome with abnormal set: no new state, the check-adapter message, failure colour.
BackupOutcome Failed()
{
    return {std::nullopt, BackupFailedCheckAdapter, DataSwitchActions::kFailureColour, true};
}

} // namespace

DataSwitchActions::DataSwitchActions(AdapterClient& client)
    : m_client(client)
{
}

BackupOutcome DataSwitchActions::OutcomeOf(const std::string& code)
{
    // Only the two success codes carry a new state, both in the success colour.
    if (code == "CLOSE_SUCCESS") {
        return {false, LocalBackupDisabled, kSuccessColour, false};
    }
    if (code == "OPEN_SUCCESS") {
        return {true, LocalBackupEnabled, kSuccessColour, false};
    }
    // A known refusal keeps the state, for example "DISKNOTENOUGH" gives no state, the disk-space
    // message, the failure colour and abnormal unset.
    for (const CodeRow& refusal : kRefusals) {
        if (code == refusal.code) {
            return {std::nullopt, refusal.row, kFailureColour, false};
        }
    }
    // An unknown code reads as a failure of the adapter, the same as no answer.
    return Failed();
}

BackupReadView DataSwitchActions::ViewOf(const std::string& value, const std::string& error)
{
    // On without an error is the only case that gives a tip in the success colour.
    if (value == "TRUE" && error.empty()) {
        return {true, Enabled, LocalBackupEnabled, kSuccessColour};
    }
    if (value == "TRUE") {
        // On with an error reads as abnormal; only the disk-space and password errors come with a
        // tip.
        BackupReadView view {true, Abnormal, std::nullopt, kFailureColour};
        if (error == "DISKNOTENOUGH") {
            view.tipRow = BackupFailedDiskSpace;
        } else if (error == "DBPASSWORDERROR") {
            view.tipRow = DatabasePasswordWrong;
        }
        return view;
    }
    if (value == "FALSE") {
        // Off and unknown values give no tip and a zero colour, so the tip line is left alone.
        return {false, Disabled, std::nullopt, 0};
    }
    return {std::nullopt, Abnormal, std::nullopt, 0};
}

bool DataSwitchActions::ReadServers()
{
    return m_client.UI_REQ_MTCANDOPCUASTATUS();
}

bool DataSwitchActions::SwitchMtc(bool open)
{
    return m_client.CLIENT_REQ_MTCSERVER(open ? "open" : "close");
}

bool DataSwitchActions::SwitchOpcUa(bool open)
{
    return m_client.CLIENT_REQ_OPCUASERVER(open ? "open" : "close");
}

bool DataSwitchActions::BackupAvailable()
{
    std::string status;
    // Every reply but "N" or "n" counts as a backup being present.
    return m_client.CLIENT_REQ_BACKUPENABLE(status) && status != "N" && status != "n";
}

std::optional<BackupReadView> DataSwitchActions::ReadBackup()
{
    std::string error;
    // The error text of the read comes back through `error`; the state is read from the client
    // afterwards.
    if (!m_client.CLIENT_REQ_BACKUP("READ", error)) {
        return std::nullopt;
    }
    return ViewOf(m_client.backupValue(), error);
}

BackupOutcome DataSwitchActions::ChangeBackup(bool backupOn)
{
    // The current mode is sent, not the wanted one.
    std::string modeNow = backupOn ? "OPEN" : "CLOSE";
    // `modeNow` is passed as a non-const string, so the call may also change it.
    if (!m_client.CLIENT_REQ_BACKUP("CHANGE", modeNow)) {
        return Failed();
    }
    return OutcomeOf(m_client.backupValue());
}
