/*
 * Gathers the entries of the diagnostics archive. Collect always produces about.txt and log.txt,
 * then the masked device record when its file exists, then every .dmp file in the crash folder.
 * about.txt checks whether the adapter process runs and, if so, times a probe request to it. The
 * device record's phone and e-mail fields are masked before they are stored.
 */
#include "app/DiagnosticsReport.h"

#include "app/CrashDump.h"
#include "link/AdapterClient.h"
#include "link/DeviceInfo.h"
#include "platform/DriveMap.h"
#include "platform/EventLog.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr int kProbeTimeoutMs = 3000;

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool IsAddressSeparator(char c)
{
    return c == ' ' || c == ',' || c == ';' || c == '\t';
}

// Masks every digit but the last two.
std::string MaskPhone(std::string phone)
{
    int kept = 0;
    for (auto it = phone.rbegin(); it != phone.rend(); ++it) {
        // Walks from the end, so the first two digits met are kept: "+49 170 1234567" becomes "+**
        // *** *****67". Non-digits stay as they are.
        if (*it >= '0' && *it <= '9' && kept++ >= 2) {
            *it = '*';
        }
    }
    return phone;
}

// Masks the local part of every address but its first character.
std::string MaskEmail(std::string email)
{
    std::size_t start = 0;
    for (std::size_t i = 0; i < email.size(); ++i) {
        if (IsAddressSeparator(email[i])) {
            start = i + 1;
        } else if (email[i] == '@') {
            for (std::size_t j = start + 1; j < i; ++j) {
                email[j] = '*';
            }
        }
    }
    return email;
}

std::string DriveLine(char letter)
{
    const std::string root = DriveRoot(letter);
    // For example "drive C: <root>" followed by " (missing)" when IsFixedDrive is false for the
    // letter.
    return std::string("drive ") + letter + ": " + root + (IsFixedDrive(letter) ? "" : " (missing)") + "\n";
}

std::string ProcessLine(const AdapterLinkOptions& adapter, const char* label, const char* name)
{
    return std::string(label) + ": " + (adapter.IsRunning(name) ? "running" : "not running") + "\n";
}

// Asks the adapter for its model and language; says how long the reply took.
std::string AdapterLines(const AdapterLinkOptions& adapter)
{
    // No request is sent when the process is absent, so the report never waits on a missing
    // adapter.
    if (!adapter.IsRunning("KdCloudAdapter.exe")) {
        return "adapter answers: not asked, it does not run\nmodel: unknown\nlanguage: unknown\n";
    }
    AdapterClient client(adapter, AdapterRequestKind::Probe);
    const auto start = std::chrono::steady_clock::now();
    const bool answered = client.CLIENT_REQ_VERSIONLANGUAGE();
    const auto elapsed
        = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    if (!answered) {
        // On failure the configured receive timeout is reported, not the measured time.
        return "adapter answers: no (no usable reply within " + std::to_string(adapter.receiveTimeoutMs)
            + " ms)\nmodel: unknown\nlanguage: unknown\n";
    }
    return "adapter answers: yes, in " + std::to_string(elapsed.count())
        + " ms\nmodel: " + client.cncVersion() + "\nlanguage: " + client.language() + "\n";
}

std::string About(const DiagnosticsReport::Sources& sources)
{
    std::string text = std::string("DaDovizud ") + DADOVIZUD_VERSION + "\n";
    text += std::string("build: ") + DADOVIZUD_BUILD_TYPE + ", compiler " + __VERSION__ + "\n";
    text += AdapterLines(sources.adapter);
    text += ProcessLine(sources.adapter, "adapter (KdCloudAdapter)", "KdCloudAdapter.exe");
    text += ProcessLine(sources.adapter, "CNC software (Corvane)", "Corvane.exe");
    text += DriveLine('C') + DriveLine('D');
    text += "crash report folder: " + sources.crashFolder + "\n";
    text += "device record: " + sources.deviceFile + "\n";
    text += "log folder: " + sources.logFolder + "\n";
    return text;
}

std::string LogText(const DiagnosticsReport::Sources& sources)
{
    std::string text;
    for (const std::string& line : EventLog::ReadLastLines(sources.logFolder, sources.logLines)) {
        text += line + "\n";
    }
    return text;
}

} // namespace

DiagnosticsReport::Sources DiagnosticsReport::Sources::ForThisMachine()
{
    Sources sources;
    // The probe uses 3000 ms instead of the default receive timeout of AdapterLinkOptions.
    sources.adapter.receiveTimeoutMs = kProbeTimeoutMs;
    sources.crashFolder = CrashReportFolder();
    sources.deviceFile = DeviceInfo::FilePath();
    sources.logFolder = EventLog::DefaultFolder();
    return sources;
}

std::vector<DiagnosticsReport::Entry> DiagnosticsReport::Collect(const Sources& sources)
{
    std::vector<Entry> entries;
    entries.emplace_back("about.txt", About(sources));
    entries.emplace_back("log.txt", LogText(sources));
    if (fs::exists(sources.deviceFile)) {
        entries.emplace_back("Device.json", MaskDeviceRecord(ReadFile(sources.deviceFile)));
    }
    // The error_code form keeps a missing or unreadable crash folder from throwing; it just adds
    // no crash entries. They come in directory order.
    std::error_code error;
    if (!sources.crashFolder.empty()) {
        for (const fs::directory_entry& file : fs::directory_iterator(sources.crashFolder, error)) {
            const std::string name = file.path().filename().string();
            if (file.is_regular_file() && name.ends_with(".dmp")) {
                entries.emplace_back("crash/" + name, ReadFile(file.path()));
            }
        }
    }
    return entries;
}

std::string DiagnosticsReport::MaskDeviceRecord(const std::string& json)
{
    // With exceptions off, invalid JSON yields a discarded value. That value fails is_object, as
    // arrays and scalars do.
    nlohmann::json record = nlohmann::json::parse(json, nullptr, false);
    if (!record.is_object()) {
        return "\"Device.json is not a JSON object; left out\"\n";
    }
    // Only string values are masked; a field of another type is kept as it is.
    if (record.contains("ContactPhone") && record["ContactPhone"].is_string()) {
        record["ContactPhone"] = MaskPhone(record["ContactPhone"].get<std::string>());
    }
    if (record.contains("Email") && record["Email"].is_string()) {
        record["Email"] = MaskEmail(record["Email"].get<std::string>());
    }
    // The record is indented by two spaces, and invalid UTF-8 is replaced rather than making dump
    // throw.
    return record.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}
