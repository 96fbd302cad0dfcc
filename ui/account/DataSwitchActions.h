#pragma once

#include "toolkit/WinDefs.h"
#include "ui/framework/TextRow.h"

#include <optional>
#include <string>

class AdapterClient;

// What a backup reply means for the operator: the new backup state (none when
// it stays as it was), the message and its colour, and whether the state text
// is to read abnormal.
struct BackupOutcome {
    std::optional<bool> backupOn;
    int messageRow = TextRow::BackupFailedCheckAdapter;
    DuiLib::DWORD colour = 0;
    bool abnormal = false;
};

// What a backup read shows: the backup state (none when unknown), the state
// text, and the message to put in the tip line (none: leave it as it is).
struct BackupReadView {
    std::optional<bool> backupOn;
    int stateRow = TextRow::Abnormal;
    std::optional<int> tipRow;
    DuiLib::DWORD tipColour = 0;
};

// The requests behind the switches of MTConnect, OPC UA and the local backup,
// with the meaning of their replies. The panel dialog and the desktop page
// both use them, so that both send the same requests and show the same texts.
class DataSwitchActions {
public:
    static constexpr DuiLib::DWORD kSuccessColour = 0xFF008AF5;
    static constexpr DuiLib::DWORD kFailureColour = 0xFFFF2D2D;
    // Switch button texts: black after a switch that worked, grey after one
    // that failed; grey is also the disabled text colour of the backup button.
    static constexpr DuiLib::DWORD kButtonTextColour = 0xFF000000;
    static constexpr DuiLib::DWORD kGreyTextColour = 0xFFD3D3D3;

    explicit DataSwitchActions(AdapterClient& client);

    // Returns the meaning of a backup change result code ("OPEN_SUCCESS" ...).
    static BackupOutcome OutcomeOf(const std::string& code);
    // Returns the meaning of a backup read: its value ("TRUE", "FALSE") and
    // the error text that came with it.
    static BackupReadView ViewOf(const std::string& value, const std::string& error);

    // Asks for the state of both servers; the client then holds mtcRunning(),
    // mtcNumber() and opcUaRunning(). Returns false when there is no answer.
    bool ReadServers();
    // Starts (open = true) or stops an MTConnect or OPC UA server. Returns
    // whether the adapter did it.
    bool SwitchMtc(bool open);
    bool SwitchOpcUa(bool open);

    // Returns false when the device has no local backup or the adapter does
    // not answer.
    bool BackupAvailable();
    // Reads the backup state. Returns nothing when the adapter does not answer.
    std::optional<BackupReadView> ReadBackup();
    // Asks to switch the backup that is now on (true) or off. A request
    // without an answer reads as the backup-failed outcome, state abnormal.
    BackupOutcome ChangeBackup(bool backupOn);

private:
    AdapterClient& m_client;
};
