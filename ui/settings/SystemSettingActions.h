#pragma once

#include "ui/settings/SettingResult.h"

#include <optional>
#include <string>

class AdapterClient;
class UiSettings;

// The adapter settings and the version lock, shared by the panel settings
// dialogs and the desktop settings page: each operation validates, sends its
// requests and returns the text to show. Texts come in the current language.
class SystemSettingActions {
public:
    // The version-lock marker; the drive map decides where it lives.
    static constexpr const char* kLockFile = "C:\\ProgramData\\KdCloudAdapter\\DaDovizud.lock";
    static constexpr int kMinPeriodMs = 20;
    static constexpr int kMaxPeriodMs = 3600000;
    // Texts of this many characters or more are taken as too long a period,
    // whatever their value.
    static constexpr std::size_t kPeriodTooLongChars = 8;
    // What the period field keeps of a typed or pasted text.
    static constexpr std::size_t kPeriodFieldChars = 32;

    SystemSettingActions(AdapterClient& client, const UiSettings& settings);

    // Returns the digits of `text` in their order, at most the first 32.
    static std::string PeriodDigits(const std::string& text);

    // Returns what the address field shows of a configured server address:
    // for a web address (one holding "/") the text from two characters after
    // the first "/" up to the next "/" or the end; any other text whole.
    static std::string HostPart(const std::string& address);

    // Returns the sampling period as the field shows it: decimal, or empty
    // when the adapter does not know it.
    std::string ReadPeriodText();

    // Checks the period text and, when it is acceptable, sets it and restarts
    // the adapter so that it takes effect.
    SettingResult SetSamplingPeriod(const std::string& text);

    // Sets the server address (an empty one clears it) after checking a
    // non-empty text with IsValidIpOrDomain, then restarts the adapter.
    SettingResult SetServerAddress(const std::string& address);

    // Reads the analysis switch again and switches it when `on` differs.
    // Returns nothing when the read fails or nothing needs switching.
    std::optional<SettingResult> SetDataAnalysis(bool on);

    // Creates or deletes the lock file; unlocking a version that is not locked
    // fails.
    SettingResult Lock();
    SettingResult Unlock();
    // True when the lock file can be opened for reading.
    static bool IsLocked();
    // The text that tells the lock state found at opening.
    SettingResult LockState() const;

    // Asks the adapter to store the interface language for the next start.
    SettingResult ChangeLanguage(bool english);

private:
    SettingResult Report(bool success, int successRow, int failureRow) const;
    SettingResult Failure(int row) const;
    // Restarts the adapter after a stored change; rows for both outcomes.
    SettingResult Restart(int successRow, int failureRow);

    AdapterClient& m_client;
    const UiSettings& m_settings;
};
