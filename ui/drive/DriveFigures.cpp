/*
 * Formats the figures and messages the drive windows show: byte counts as text, the platform name,
 * the newest lines of a log reply, and OK or OK/Cancel boxes. All of it is in ANSI and in the
 * language the settings name.
 */
#include "ui/drive/DriveFigures.h"

#include "platform/TextEncoding.h"
#include "platform/qt/Desktop.h"
#include "ui/framework/UiSettings.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace DriveFigures {

std::string TotalText(int64_t totalBytes)
{
    // Integer division drops the remainder: 12 500 000 bytes read "12 M".
    return std::to_string(totalBytes / 1000000) + " M";
}

std::string UsedText(int64_t usedBytes)
{
    char text[48];
    // The value is rounded to one decimal: 2048 bytes give 2.048, shown as "2.0 KB".
    std::snprintf(text, sizeof text, "%0.1f", static_cast<double>(usedBytes) / 1000.0);
    return std::string(text) + " KB";
}

std::string PlatformLabel(const std::string& type)
{
    // Only the exact text "Cloud" picks the first label.
    return Utf8ToAnsi(type == "Cloud" ? "铿朵云KdCloud" : "智能工厂Fabrio");
}

std::vector<std::string> NewestLogLines(const std::string& reply, size_t count)
{
    std::vector<std::string> lines;
    // Parsed without exceptions, so malformed text yields a non-object and an empty list.
    const nlohmann::json parsed = nlohmann::json::parse(reply, nullptr, false);
    if (!parsed.is_object()) {
        return lines;
    }
    const auto items = parsed.find("Items");
    if (items == parsed.end() || !items->is_array()) {
        return lines;
    }
    // Walks the array from its end and stops once count lines are held. Skipped items do not use
    // up the count, and a count of 0 gives none.
    for (auto item = items->rbegin(); item != items->rend() && lines.size() < count; ++item) {
        if (!item->is_object()) {
            continue;
        }
        const auto info = item->find("info");
        if (info != item->end() && info->is_string()) {
            lines.push_back(Utf8ToAnsi(info->get<std::string>()));
        }
    }
    return lines;
}

std::string Say(const UiSettings& settings, const char* english, const char* chinese)
{
    return settings.IsEnglish() ? std::string(english) : Utf8ToAnsi(chinese);
}

std::string ReleaseQuestion(const UiSettings& settings, const std::string& name)
{
    return settings.IsEnglish() ? "Are you sure to unsynchronize " + name + " ?"
                                : Utf8ToAnsi("确定要解除") + name + Utf8ToAnsi("的同步吗？");
}

std::string DeleteQuestion(const UiSettings& settings, const std::string& name)
{
    return settings.IsEnglish() ? "Are you sure to delete the cloud sync folder " + name + " ?"
                                : Utf8ToAnsi("确定要删除云端同步文件夹") + name + Utf8ToAnsi("吗？");
}

namespace {

unsigned LanguageId(const UiSettings& settings)
{
    return settings.IsEnglish() ? IDesktop::kLanguageEnglish : IDesktop::kLanguageChinese;
}

} // namespace

int Tell(const UiSettings& settings, const std::string& text)
{
    // Shown without an owner window.
    return Desktop().MessageBoxEx(nullptr, text, "Tips", IDesktop::MB_OK, LanguageId(settings));
}

bool Confirm(const UiSettings& settings, const std::string& question)
{
    // Any button other than OK reads as false.
    return Desktop().MessageBoxEx(nullptr, question, "Tips",
               IDesktop::MB_OKCANCEL | IDesktop::MB_ICONQUESTION, LanguageId(settings))
        == IDesktop::IDOK;
}

} // namespace DriveFigures
