/*
 * Builds the JSON notices pushed to the listener. Each notice carries an "ID" naming its kind; the
 * remote-support notices share one ID and are told apart by "cmd". The announcement table is
 * fixed, and its entries differ in whether a link and a picture are given.
 */
#include "tools/adapter-sim/Notices.h"

#include "tools/adapter-sim/RemoteSupport.h"

#include <array>

namespace {

// A missing link or picture is an empty string, which is sent as such rather than left out.
struct AnnouncementText {
    const char* chinese;
    const char* english;
    const char* url;
    const char* picture;
};

constexpr std::array<AnnouncementText, 4> kAnnouncements = {{
    {"铿朵云平台将于本周六 02:00-04:00 进行系统升级，期间数据上传可能中断。",
        "KdCloud will be upgraded on Saturday 02:00-04:00; data upload may pause meanwhile.",
        "https://iot.kdcloud.example/notice/upgrade", "https://iot.kdcloud.example/notice/upgrade.png"},
    {"您的设备本月运行报告已生成。", "The monthly operation report of your device is ready.", "", ""},
    {"新版本 DaDovizud V4.1.4 已发布，修复了若干问题。", "DaDovizud V4.1.4 is out with several fixes.",
        "https://iot.kdcloud.example/download", ""},
    {"主轴保养提醒：累计运行已超过 2000 小时。",
        "Spindle maintenance reminder: more than 2000 running hours.", "",
        "https://iot.kdcloud.example/notice/spindle.png"},
}};

} // namespace

namespace Notices {

nlohmann::json Announcement(size_t index)
{
    // The index wraps modulo the table size, so any running counter can be passed; index 5 gives
    // the second entry.
    const AnnouncementText& text = kAnnouncements[index % kAnnouncements.size()];
    return {{"ID", "WBS_PUB_MSG"}, {"content_cn", text.chinese}, {"content_en", text.english},
        {"url", text.url}, {"pic", text.picture}};
}

size_t AnnouncementCount()
{
    return kAnnouncements.size();
}

nlohmann::json DownloadResult(const std::string& fileName, bool ok)
{
    return {{"ID", "KDFILE_DOWNLOAD"}, {"FileName", fileName}, {"Result", ok}};
}

nlohmann::json SupportState(
    const std::string& cmd, const RemoteSupport& support, std::chrono::system_clock::time_point now)
{
    // The status is evaluated at now, so a plug-in started less than kLoginTime ago reports the
    // logging-in state.
    return {{"ID", "SUNSERVICE_PUB_MSG"}, {"cmd", cmd}, {"status", support.Status(now)},
        {"fastcode", support.FastCode()}, {"password", support.Password()}};
}

nlohmann::json SessionState(int status)
{
    return {{"ID", "SUNSERVICE_PUB_MSG"}, {"cmd", "plugin_session"}, {"status", status}};
}

nlohmann::json ListSize(int size, int status)
{
    // size and status are passed through unchecked; the caller is responsible for pairing them.
    return {{"ID", "SUNSERVICE_PUB_MSG"}, {"cmd", "current_listsize"}, {"size", size}, {"status", status}};
}

} // namespace Notices
