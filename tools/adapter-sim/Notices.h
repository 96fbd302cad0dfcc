#pragma once

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

class RemoteSupport;

// The notices the adapter pushes to the operator program's listener.
namespace Notices {

// A cloud announcement; the index picks one of a few, some with a link and
// picture, some without.
nlohmann::json Announcement(size_t index);

// The number of announcements Announcement cycles through.
size_t AnnouncementCount();

// The result of a file download the cloud pushed to the device.
nlohmann::json DownloadResult(const std::string& fileName, bool ok);

// The remote-support plug-in started ("plugin_started") or stopped
// ("plugin_stoped"), with the service state, support code and password.
nlohmann::json SupportState(
    const std::string& cmd, const RemoteSupport& support, std::chrono::system_clock::time_point now);

// The plug-in's service state alone ("plugin_session").
nlohmann::json SessionState(int status);

// The answer to "get_current_listsize": connections of the plug-in.
nlohmann::json ListSize(int size, int status);

} // namespace Notices
