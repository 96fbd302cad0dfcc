#pragma once

#include "link/SyncFolder.h"

#include <string>
#include <vector>

class AdapterClient;

// The folders the cloud drive synchronises, as the folder list shows them.
class SyncFolderList {
public:
    // Empties the list and reads it again from the adapter
    // (CLIENT_REQ_PANCLOUDLOCALLIST). When the request fails the list stays
    // empty.
    void Refresh(AdapterClient& client);

    // Empties the list and reads the folders of a reply text. A malformed
    // text writes the error to standard output; the folders read before it
    // stay.
    void Parse(const std::string& text);

    const std::vector<SyncFolder>& folders() const { return m_folders; }

private:
    std::vector<SyncFolder> m_folders;
};
