/*
 * Simulates a cloud drive as a list of folders whose states move forward with elapsed time: every
 * caller passes the current time, Advance steps each in-progress folder through Waiting, Started
 * and Syncing to Done or Failed, and the other operations restart, add, change or remove folders
 * and write a bounded log. While the drive is off or auto-sync is paused no state moves, and
 * resuming resets the clocks of in-progress folders.
 */
#include "tools/adapter-sim/SyncFolderStore.h"

#include "platform/DriveMap.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace {

constexpr size_t kLogCapacity = 50;

// Decimal units with one decimal place: 12000 gives "12.0 KB", 1500000 gives "1.5 MB".
std::string SizeText(int64_t bytes)
{
    char text[32];
    if (bytes >= 1000000) {
        std::snprintf(text, sizeof text, "%.1f MB", bytes / 1000000.0);
    } else {
        std::snprintf(text, sizeof text, "%.1f KB", bytes / 1000.0);
    }
    return text;
}

bool IsLegalName(const std::string& name)
{
    // Refuses names holding any character Windows forbids in file names, and names made only of
    // spaces.
    return !name.empty() && name.find_first_of("\\/:*?\"<>|") == std::string::npos
        && name.find_first_not_of(' ') != std::string::npos;
}

// A drive-letter path ("D:\\...") or a Unix path; anything else cannot be
// read when synchronised.
bool LooksAbsolute(const std::string& path)
{
    bool driveLetter = path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':'
        && (path[2] == '\\' || path[2] == '/');
    // path must be non-empty, which every caller checks first; "D:\x" and "/x" count as absolute,
    // "D:x" and "jobs\x" do not.
    return driveLetter || path.front() == '/';
}

// A local folder of this machine: drive paths through the drive map.
bool LocalFolderExists(const std::string& path)
{
    // Any text with ':' second goes through the drive map; the error_code overload makes a missing
    // or unreadable path give false instead of throwing.
    const bool drivePath = path.size() >= 2 && path[1] == ':';
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(drivePath ? MapDrivePath(path) : path, error);
}

} // namespace

SyncFolderStore::SyncFolderStore(TimePoint start)
    : folderExists_(LocalFolderExists)
{
    static const char* const kNames[] = {"NC程序", "Part-A 程序", "刀具表", "Macros", "加工日志", "Fixtures",
        "客户图纸", "Probe cycles", "参数备份", "Old programs", "PLC", "培训资料", "Setup sheets", "五轴程序",
        "Maintenance", "测量报告", "Shared"};
    int index = 0;
    for (const char* name : kNames) {
        Folder folder;
        folder.id = NewId();
        folder.name = name;
        folder.path = std::string("D:\\KdCloud\\") + name;
        // Index 0 gives 12000 bytes; index 1 gives 7919 % 97 = 62, so 12000 + 62 * 830000 =
        // 51472000, listed as "51.5 MB".
        folder.bytes = 12000 + (index * 7919 % 97) * 830000;
        // Every fourth folder, at indexes 3, 7, 11 and 15, is read-only.
        folder.permission = index % 4 == 3 ? "r" : "rw";
        folder.since = start;
        // Fixed indexes give the list one folder in each state other than Done; index 7 must stay
        // the Failed one, as the constructor logs its error below.
        switch (index) {
        case 2:
            folder.state = Syncing;
            break;
        case 5:
            folder.state = Waiting;
            break;
        case 7:
            folder.state = Failed;
            folder.error = "Local folder cannot be read";
            break;
        case 9:
            folder.state = Disabled;
            folder.autoSync = false;
            folder.syncLocal = false;
            break;
        case 12:
            folder.state = Unknown;
            break;
        case 14:
            folder.state = Started;
            break;
        default:
            folder.state = Done;
            break;
        }
        folders_.push_back(folder);
        ++index;
    }
    Log("Drive connected, " + std::to_string(folders_.size()) + " folders", start);
    Log("Sync failed: " + folders_[7].name + ": " + folders_[7].error, start);
}

std::string SyncFolderStore::NewId()
{
    char id[40];
    // The counter fills the first group; the last is the counter times a constant in 32-bit
    // unsigned arithmetic, which wraps and so always fits its twelve hex digits.
    std::snprintf(id, sizeof id, "%08x-7d2c-4b1e-9f3a-%012x", nextId_, nextId_ * 2654435761u);
    ++nextId_;
    return id;
}

void SyncFolderStore::Log(const std::string& text, TimePoint now)
{
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local {};
    localtime_r(&seconds, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S ", &local);
    log_.push_back(stamp + text);
    if (log_.size() > kLogCapacity) {
        log_.pop_front();
    }
}

void SyncFolderStore::Advance(TimePoint now)
{
    // Paused time is never caught up later: Enable and SetAutoSync reset the clocks of in-progress
    // folders when they resume.
    if (!enabled_ || !autoSync_) {
        return;
    }
    for (Folder& folder : folders_) {
        // The loop can take a folder through several states in one call, and since moves by each
        // state's length rather than to now: Waiting since t and advanced at t+32s, it is Started
        // at t+5s, Syncing at t+10s and Done at t+30s, 2s left over.
        for (bool moved = true; moved;) {
            moved = false;
            auto elapsed = now - folder.since;
            if (folder.state == Waiting && elapsed >= kWaitTime) {
                folder.state = Started;
                folder.since += kWaitTime;
                moved = true;
            } else if (folder.state == Started && elapsed >= kStartTime) {
                folder.state = Syncing;
                folder.since += kStartTime;
                moved = true;
            } else if (folder.state == Syncing && elapsed >= kSyncTime) {
                // failsNext is cleared on failure, so the next sync of the same path completes;
                // log lines carry the time the step ended, not now.
                folder.since += kSyncTime;
                if (folder.failsNext) {
                    folder.state = Failed;
                    folder.error = "Local folder cannot be read";
                    folder.failsNext = false;
                    Log("Sync failed: " + folder.name + ": " + folder.error, folder.since);
                } else {
                    folder.state = Done;
                    folder.error.clear();
                    folder.bytes += kSyncGrowthBytes;
                    Log("Synchronised " + folder.name, folder.since);
                }
            }
        }
    }
}

bool SyncFolderStore::Enable(const std::string& operate, const std::string& type, TimePoint now)
{
    // On a bad operate or an empty type nothing changes, not even type_.
    if ((operate != "open" && operate != "close") || type.empty()) {
        return false;
    }
    enabled_ = operate == "open";
    type_ = type;
    Log(enabled_ ? "Drive enabled (" + type + ")" : "Drive disabled", now);
    if (enabled_) {
        for (Folder& folder : folders_) {
            // The Waiting..Syncing range relies on the enum order 1 to 3; clocks restart from now
            // even when the drive was already on.
            if (folder.state >= Waiting && folder.state <= Syncing) {
                folder.since = now;
            }
        }
    }
    return true;
}

void SyncFolderStore::SetAutoSync(bool run, TimePoint now)
{
    // Clocks reset only on a change from paused to running; the log line is written on every call.
    if (run && !autoSync_) {
        for (Folder& folder : folders_) {
            if (folder.state >= Waiting && folder.state <= Syncing) {
                folder.since = now;
            }
        }
    }
    autoSync_ = run;
    Log(run ? "Auto-sync restarted" : "Auto-sync paused", now);
}

void SyncFolderStore::Restart(Folder& folder, TimePoint now)
{
    folder.state = Waiting;
    folder.since = now;
}

bool SyncFolderStore::SyncNow(TimePoint now)
{
    if (!enabled_) {
        return false;
    }
    for (Folder& folder : folders_) {
        // Folders with syncLocal off, such as the seeded Disabled one, and folders already in
        // progress stay as they are; the log line is written even when none restarts.
        if (folder.syncLocal && (folder.state == Done || folder.state == Failed || folder.state == Unknown)) {
            Restart(folder, now);
        }
    }
    Log("Sync started by the operator", now);
    return true;
}

SyncFolderStore::Folder* SyncFolderStore::Find(const std::string& folderId)
{
    auto found
        = std::find_if(folders_.begin(), folders_.end(), [&](const Folder& f) { return f.id == folderId; });
    return found == folders_.end() ? nullptr : &*found;
}

std::string SyncFolderStore::AddFolder(const std::string& name, const std::string& path, TimePoint now)
{
    // The checks run in this order and the first failing one is returned, so a disabled drive is
    // reported before a bad name.
    if (!enabled_) {
        return "drive is disabled";
    }
    if (!IsLegalName(name)) {
        return "illegal folder name";
    }
    if (path.empty()) {
        return "local path is empty";
    }
    if (!folderExists_(path)) {
        return "local folder does not exist";
    }
    if (std::any_of(folders_.begin(), folders_.end(), [&](const Folder& f) { return f.name == name; })) {
        return "a folder of this name exists";
    }
    Folder folder;
    folder.id = NewId();
    folder.name = name;
    folder.path = path;
    folder.bytes = 4096;
    // A path that is not absolute is accepted here, but its first synchronisation then ends
    // Failed.
    folder.failsNext = !LooksAbsolute(path);
    Restart(folder, now);
    folders_.push_back(folder);
    Log("Folder added: " + name, now);
    return {};
}

std::string SyncFolderStore::ModifyPath(const std::string& folderId, const std::string& path, TimePoint now)
{
    Folder* folder = Find(folderId);
    if (!folder) {
        return "folder not found";
    }
    if (path.empty()) {
        return "local path is empty";
    }
    if (!folderExists_(path)) {
        return "local folder does not exist";
    }
    // The folder's own id is skipped, so giving it its current path again passes this check.
    if (std::any_of(folders_.begin(), folders_.end(),
            [&](const Folder& f) { return f.id != folderId && f.path == path; })) {
        return "the path is synchronised by another folder";
    }
    folder->path = path;
    // Turns sync back on, so a Disabled folder such as the seeded one goes back to Waiting.
    folder->syncLocal = true;
    folder->autoSync = true;
    folder->error.clear();
    folder->failsNext = !LooksAbsolute(path);
    Restart(*folder, now);
    Log("Local path of " + folder->name + " changed", now);
    return {};
}

std::string SyncFolderStore::Release(const std::string& folderId, TimePoint now)
{
    Folder* folder = Find(folderId);
    if (!folder) {
        return "folder not found";
    }
    Log("Sync released: " + folder->name, now);
    // The pointer minus data() gives the index to erase; the log line is written first, while the
    // name still exists.
    folders_.erase(folders_.begin() + (folder - folders_.data()));
    return {};
}

std::string SyncFolderStore::Delete(const std::string& folderId, TimePoint now)
{
    Folder* folder = Find(folderId);
    if (!folder) {
        return "folder not found";
    }
    Log("Folder deleted: " + folder->name, now);
    folders_.erase(folders_.begin() + (folder - folders_.data()));
    return {};
}

int64_t SyncFolderStore::UsedBytes() const
{
    int64_t used = 0;
    for (const Folder& folder : folders_) {
        used += folder.bytes;
    }
    // Capped, so the used space reported never exceeds kTotalBytes.
    return std::min(used, kTotalBytes);
}

std::string SyncFolderStore::OverallState() const
{
    auto any = [&](auto test) { return std::any_of(folders_.begin(), folders_.end(), test); };
    // Running wins over error: one folder in progress hides another that failed.
    if (any([](const Folder& f) { return f.state >= Waiting && f.state <= Syncing; })) {
        return "running";
    }
    if (any([](const Folder& f) { return f.state == Failed; })) {
        return "error";
    }
    return "idle";
}

nlohmann::json SyncFolderStore::FolderItems() const
{
    nlohmann::json items = nlohmann::json::array();
    if (!enabled_) {
        return items;
    }
    for (const Folder& folder : folders_) {
        // SyncState is the enum's number and RepoSize the SizeText form, such as "12.0 KB".
        items.push_back({{"RepoId", folder.id}, {"RepoName", folder.name}, {"WorkTree", folder.path},
            {"AutoSync", folder.autoSync}, {"SyncLocal", folder.syncLocal},
            {"SyncState", static_cast<int>(folder.state)}, {"SyncError", folder.error},
            {"RepoSize", SizeText(folder.bytes)}, {"RepoPermission", folder.permission}});
    }
    return items;
}

nlohmann::json SyncFolderStore::LogItems() const
{
    nlohmann::json items = nlohmann::json::array();
    for (const std::string& line : log_) {
        items.push_back({{"info", line}});
    }
    return items;
}
