/*
 * Reads one folder-list element into a SyncFolder. Each known key is taken only when its JSON type
 * matches; otherwise the field keeps its default. Names and paths are converted from the reply's
 * UTF-8.
 */
#include "link/SyncFolder.h"

#include "link/JsonNumber.h"
#include "platform/TextEncoding.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// A non-object element, such as a number in the array, makes every lookup return null, so FromJson
// yields an all-default folder.
const json* Member(const json& item, const char* key)
{
    if (!item.is_object()) {
        return nullptr;
    }
    const auto found = item.find(key);
    return found == item.end() ? nullptr : &*found;
}

void ReadText(const json& item, const char* key, std::string& into)
{
    if (const json* value = Member(item, key); value && value->is_string()) {
        into = value->get<std::string>();
    }
}

void ReadFlag(const json& item, const char* key, bool& into)
{
    if (const json* value = Member(item, key); value && value->is_boolean()) {
        into = value->get<bool>();
    }
}

} // namespace

SyncFolder SyncFolder::FromJson(const json& item)
{
    SyncFolder folder;
    ReadText(item, "RepoId", folder.repoId);
    ReadText(item, "RepoName", folder.repoName);
    // The conversion also runs when RepoName was absent, on the empty initial string.
    folder.repoName = Utf8ToAnsi(folder.repoName);
    ReadText(item, "WorkTree", folder.workTree);
    folder.workTree = Utf8ToAnsi(folder.workTree);
    ReadFlag(item, "AutoSync", folder.autoSync);
    ReadFlag(item, "SyncLocal", folder.syncLocal);
    if (const json* state = Member(item, "SyncState")) {
        // SyncState goes through IntegerInt32 rather than a type check. When that yields no value,
        // syncState keeps its initial 0.
        folder.syncState = IntegerInt32(*state).value_or(folder.syncState);
    }
    ReadText(item, "SyncError", folder.syncError);
    ReadText(item, "RepoSize", folder.repoSize);
    ReadText(item, "RepoPermission", folder.repoPermission);
    return folder;
}
