/*
 * Keeps the device record in a JSON file. FilePath picks the data folder, or the program's folder
 * when there is none; Load resets the record and reads it, and Save writes it back. Both walk the
 * same key-to-member table, converting texts between UTF-8 in the file and ANSI in memory. Save
 * replaces the file atomically, logs the change without its values and then commits the write
 * filter.
 */
#include "link/DeviceInfo.h"

#include "link/AdapterDataFolder.h"
#include "link/AtomicFile.h"
#include "link/JsonNumber.h"
#include "link/LinkErrorOutput.h"
#include "platform/DriveMap.h"
#include "platform/EventLog.h"
#include "platform/TextEncoding.h"
#include "platform/WriteFilter.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

constexpr const char* kFileName = "Device.json";

// The record's text fields with their file keys, in file order.
struct TextField {
    const char* key;
    std::string DeviceInfo::*member;
};
// Load and Save both walk this table, so a field added to DeviceInfo is neither read nor written
// until it is listed here.
constexpr TextField kTextFields[] = {
    {"Brand", &DeviceInfo::brand},
    {"Model", &DeviceInfo::model},
    {"Manufacturer", &DeviceInfo::manufacturer},
    {"Agent", &DeviceInfo::agent},
    {"Company", &DeviceInfo::company},
    {"ContactName", &DeviceInfo::contactName},
    {"ContactPhone", &DeviceInfo::contactPhone},
    {"Email", &DeviceInfo::email},
    {"Address", &DeviceInfo::address},
    {"ServiceNum", &DeviceInfo::serviceNum},
    {"TypeMachine", &DeviceInfo::typeMachine},
    {"ManufacturingCode", &DeviceInfo::manufacturingCode},
};

void ReadInteger(const json& file, const char* key, int& into)
{
    if (const auto found = file.find(key); found != file.end()) {
        // Only a JSON integer within 32 bits is taken; 3.0, a text or 5000000000 keeps the current
        // value, which is -1 after Load's reset.
        into = IntegerInt32(*found).value_or(into);
    }
}

// Where no data folder can be made, the file lives beside the program.
std::string ProgramFolder()
{
    std::error_code error;
    // /proc/self/exe names the running program's file; when it cannot be read, the current
    // directory "." is used.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : program.parent_path().string();
}

} // namespace

std::string DeviceInfo::FilePath()
{
    const std::string folder = GetAdapterDataFolder();
    // An empty folder means none could be made.
    if (folder.empty()) {
        return ProgramFolder() + "/" + kFileName;
    }
    return MapDrivePath(folder + kFileName);
}

void DeviceInfo::Load(DeviceInfo& record)
{
    // Reset first so that a missing or bad file yields the initial record rather than earlier
    // values.
    record = DeviceInfo();
    std::ifstream in(FilePath(), std::ios::binary);
    // A file that cannot be opened is not reported at all.
    if (!in) {
        return;
    }
    json file;
    try {
        file = json::parse(in);
    } catch (const json::exception& error) {
        WriteLinkError(error);
        return;
    }
    if (!file.is_object()) {
        WriteLinkLine(std::string(kFileName) + " does not hold an object, ignored");
        return;
    }
    for (const TextField& field : kTextFields) {
        // A value of another type under a text key is skipped, and its field stays empty.
        if (const auto found = file.find(field.key); found != file.end() && found->is_string()) {
            record.*field.member = Utf8ToAnsi(found->get<std::string>());
        }
    }
    ReadInteger(file, "Category", record.category);
    ReadInteger(file, "TypeDetail", record.typeDetail);
}

bool DeviceInfo::Save(DeviceInfo record)
{
    const std::string path = FilePath();
    std::string content;
    try {
        // A json object keeps its keys sorted, which gives the file's sorted key order.
        json file = json::object();
        for (const TextField& field : kTextFields) {
            file[field.key] = AnsiToUtf8(record.*field.member);
        }
        file["Category"] = record.category;
        file["TypeDetail"] = record.typeDetail;
        // dump throws on text that is not valid UTF-8; it sits inside the try so that such a
        // record returns false before the file is touched.
        content = file.dump();
    } catch (const json::exception& error) {
        WriteLinkError(error);
        return false;
    }
    std::string error;
    if (!WriteFileAtomically(path, content, error)) {
        WriteLinkLine(std::string(kFileName) + " not saved: " + error);
        LogEvent(std::string("device record not saved: ") + error);
        return false;
    }
    // The values stay out of the log: they hold the contacts' phone and e-mail.
    LogEvent(std::string("device record changed: ") + path);
    // Asked afresh on every save: saving is rare and the filter may have been
    // switched on since the last one.
    int writeFilterState = kWriteFilterUnknown;
    // Reached only after the file was replaced and the change was logged.
    CommitWriteFilter(writeFilterState);
    return true;
}
