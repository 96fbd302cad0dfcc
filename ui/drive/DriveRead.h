#pragma once

#include "link/SyncFolder.h"
#include "toolkit/WinDefs.h"

#include <cstdint>
#include <string>
#include <vector>

class AdapterClient;

// One read of what the drive windows show: the account's space, the folder
// list and the newest log lines. The periodic refreshes run it on an
// AdapterWorker and post the result to their window as the payload of
// kMessage; the windows' own actions run it on the window thread.
struct DriveRead {
    // Posted to a drive window with a DriveRead payload.
    static constexpr DuiLib::UINT kMessage = DuiLib::WM_USER + 140;

    bool usageRead = false;
    int64_t total = 0;
    int64_t used = 0;
    bool listRead = false;
    std::vector<SyncFolder> folders;
    bool logRead = false;
    std::vector<std::string> logLines; // newest first, ANSI

    // Asks for the space, the folder list and the log (at most `logLines`
    // lines). What the adapter does not answer is marked unread.
    static DriveRead Read(AdapterClient& client, size_t logLines);
    // Each part alone.
    void ReadUsage(AdapterClient& client);
    void ReadList(AdapterClient& client);
    void ReadLog(AdapterClient& client, size_t lines);
};
