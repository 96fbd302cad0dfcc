/*
 * Fills a DriveRead from three adapter requests, and each part sets its own read flag. A caller
 * can therefore show what the adapter answered and blank the rest.
 */
#include "ui/drive/DriveRead.h"

#include "link/AdapterClient.h"
#include "link/SyncFolderList.h"
#include "ui/drive/DriveFigures.h"

DriveRead DriveRead::Read(AdapterClient& client, size_t logLines)
{
    DriveRead read;
    // The log is asked first, then the list, then the space; each call writes only its own fields.
    read.ReadLog(client, logLines);
    read.ReadList(client);
    read.ReadUsage(client);
    return read;
}

void DriveRead::ReadUsage(AdapterClient& client)
{
    usageRead = client.CLIENT_REQ_PANACCOUNTINFO(total, used);
}

void DriveRead::ReadList(AdapterClient& client)
{
    const std::string reply = client.CLIENT_REQ_PANCLOUDLOCALLIST();
    // An empty reply counts as unread and leaves folders empty, so a page never shows rows from an
    // earlier read.
    listRead = !reply.empty();
    folders.clear();
    if (listRead) {
        SyncFolderList list;
        list.Parse(reply);
        folders = list.folders();
    }
}

void DriveRead::ReadLog(AdapterClient& client, size_t lines)
{
    const std::string reply = client.CLIENT_REQ_PANLOG();
    logRead = !reply.empty();
    logLines = logRead ? DriveFigures::NewestLogLines(reply, lines) : std::vector<std::string> {};
}
