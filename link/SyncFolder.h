#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

// One folder the cloud drive keeps in sync. Names and paths are in the ANSI
// code page.
struct SyncFolder {
    std::string repoId;
    std::string repoName;
    std::string workTree;
    bool autoSync = false;
    bool syncLocal = false;
    int syncState = 0; // 0..6, SyncDisable .. SyncUnknown
    std::string syncError;
    std::string repoSize;
    std::string repoPermission;

    // Reads one element of the folder list reply. A key that is missing or of
    // another type leaves its field at the initial value.
    static SyncFolder FromJson(const nlohmann::json& item);
};
