#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The cloud drive: its switch, automatic synchronisation, the synchronised
// folders with their states, and the drive log. Folder states move on with
// time (waiting, started, syncing, done) while automatic sync runs.
class SyncFolderStore {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // Folder states as the operator program names them.
    enum State { Disabled = 0, Waiting = 1, Started = 2, Syncing = 3, Done = 4, Failed = 5, Unknown = 6 };

    // How long a folder stays in each state of a synchronisation.
    static constexpr std::chrono::seconds kWaitTime {5};
    static constexpr std::chrono::seconds kStartTime {5};
    static constexpr std::chrono::seconds kSyncTime {20};

    // Capacity of the drive account in bytes; more than 32 bits hold.
    static constexpr int64_t kTotalBytes = 5000000000;
    // What a folder grows by each time it has been synchronised.
    static constexpr int32_t kSyncGrowthBytes = 150000;

    // Answers whether a local folder exists; paths are UTF-8, drive paths
    // ("D:\...") go through the drive map.
    using FolderCheck = std::function<bool(const std::string& path)>;

    // Starts enabled, auto-sync running, with 17 folders in varied states.
    explicit SyncFolderStore(TimePoint start);

    // Replaces the check that a new or changed local folder exists (tests).
    void SetFolderCheck(FolderCheck check) { folderExists_ = std::move(check); }

    // Moves folder states on to now. Called before every request.
    void Advance(TimePoint now);

    bool Enabled() const { return enabled_; }
    const std::string& Type() const { return type_; }
    bool AutoSync() const { return autoSync_; }
    size_t FolderCount() const { return folders_.size(); }

    // Switches the drive; operate is "open" or "close", type non-empty.
    bool Enable(const std::string& operate, const std::string& type, TimePoint now);

    // Pauses (false) or restarts (true) automatic synchronisation.
    void SetAutoSync(bool run, TimePoint now);

    // Starts a synchronisation of every synchronised folder; false when the
    // drive is off.
    bool SyncNow(TimePoint now);

    // Each returns an error text, empty on success.
    std::string AddFolder(const std::string& name, const std::string& path, TimePoint now);
    std::string ModifyPath(const std::string& folderId, const std::string& path, TimePoint now);
    // Releasing stops the sync and takes the folder off the list.
    std::string Release(const std::string& folderId, TimePoint now);
    std::string Delete(const std::string& folderId, TimePoint now);

    // Bytes used by all folders.
    int64_t UsedBytes() const;

    // "running" while a folder synchronises, else "error" when one failed,
    // else "idle".
    std::string OverallState() const;

    // The folder list: an array of folder objects with the keys "RepoId",
    // "RepoName", "WorkTree", "AutoSync", "SyncLocal", "SyncState",
    // "SyncError", "RepoSize", "RepoPermission". Empty while the drive is off.
    nlohmann::json FolderItems() const;

    // The drive log, oldest first: objects with the text "info".
    nlohmann::json LogItems() const;

    // The id of the folder at index (tests).
    const std::string& FolderId(size_t index) const { return folders_.at(index).id; }

private:
    struct Folder {
        std::string id;
        std::string name;
        std::string path;
        bool autoSync = true;
        bool syncLocal = true;
        State state = Done;
        std::string error;
        int64_t bytes = 0;
        std::string permission = "rw";
        TimePoint since;
        // The local path is not absolute: its next synchronisation fails.
        bool failsNext = false;
    };

    Folder* Find(const std::string& folderId);
    void Restart(Folder& folder, TimePoint now);
    void Log(const std::string& text, TimePoint now);
    std::string NewId();

    std::vector<Folder> folders_;
    std::deque<std::string> log_;
    bool enabled_ = true;
    bool autoSync_ = true;
    std::string type_ = "Cloud";
    uint32_t nextId_ = 0x3a5e0c01;
    FolderCheck folderExists_;
};
