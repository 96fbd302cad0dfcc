/*
 * Fills the folder list from the adapter's reply. Refresh fetches the text and Parse turns its
 * Items array into SyncFolder values.
 */
#include "link/SyncFolderList.h"

#include "link/AdapterClient.h"
#include "link/LinkErrorOutput.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

void SyncFolderList::Refresh(AdapterClient& client)
{
    m_folders.clear();
    const std::string text = client.CLIENT_REQ_PANCLOUDLOCALLIST();
    if (!text.empty()) {
        Parse(text);
    }
}

void SyncFolderList::Parse(const std::string& text)
{
    m_folders.clear();
    try {
        const json reply = json::parse(text);
        // A missing Items key throws from at(), and a non-array one throws below. Either way,
        // WriteLinkError reports it and the list stays empty.
        const json& items = reply.at("Items");
        if (!items.is_array()) {
            throw json::type_error::create(302, "Items must be an array", &items);
        }
        for (const json& item : items) {
            m_folders.push_back(SyncFolder::FromJson(item));
        }
    } catch (const std::exception& error) {
        WriteLinkError(error);
    }
}
