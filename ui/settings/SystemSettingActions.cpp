/*
 * Carries out each setting for the panel dialogs and the desktop page: it checks the input, sends
 * requests through the adapter client and turns the outcome into a SettingResult whose text is a
 * UiSettings row in the current language. The period and the address are only stored by the
 * adapter, so both go through Restart, and the restart's outcome picks the text. The version lock
 * works on a marker file alone and never asks the adapter.
 */
#include "ui/settings/SystemSettingActions.h"

#include "link/AdapterClient.h"
#include "platform/LockFile.h"
#include "platform/Validators.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"

#include <nlohmann/json.hpp>

SystemSettingActions::SystemSettingActions(AdapterClient& client, const UiSettings& settings)
    : m_client(client)
    , m_settings(settings)
{
}

// Non-digits are dropped and the rest keep their order, so "1a2b3" gives "123".
std::string SystemSettingActions::PeriodDigits(const std::string& text)
{
    std::string digits;
    for (const char ch : text) {
        if (ch >= '0' && ch <= '9' && digits.size() < kPeriodFieldChars) {
            digits.push_back(ch);
        }
    }
    return digits;
}

std::string SystemSettingActions::HostPart(const std::string& address)
{
    const std::size_t slash = address.find('/');
    if (slash == std::string::npos) {
        return address;
    }
    const std::size_t start = slash + 2;
    if (start >= address.size()) {
        return {};
    }
    const std::size_t end = address.find('/', start);
    return address.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string SystemSettingActions::ReadPeriodText()
{
    const int period = m_client.CLIENT_REQ_GETINTERVAL();
    // -1 is the client's answer when it has no period.
    return period == -1 ? std::string() : std::to_string(period);
}

SettingResult SystemSettingActions::SetSamplingPeriod(const std::string& text)
{
    if (text.empty()) {
        return Failure(TextRow::SamplingPeriodEmpty);
    }
    const std::string digits = PeriodDigits(text);
    // A text that loses characters here held something other than digits, for example "12a", whose
    // digits are "12".
    if (digits.size() != text.size()) {
        // Only digits reach here from the field; anything else is no number.
        return Failure(TextRow::SamplingPeriodTooShort);
    }
    // Checking the length before stoi keeps a long text from being parsed at all.
    const bool tooLong = text.size() >= kPeriodTooLongChars;
    // Fewer than eight digits always fit an int.
    const int period = tooLong ? 0 : std::stoi(text);
    // The accepted range is 20 to 3600000, so "19" is too short and "3600001" is too long.
    if (!tooLong && period < kMinPeriodMs) {
        return Failure(TextRow::SamplingPeriodTooShort);
    }
    if (tooLong || period > kMaxPeriodMs) {
        return Failure(TextRow::SamplingPeriodTooLong);
    }
    // When the set fails, no restart follows.
    if (!m_client.CLIENT_REQ_SETINTERVAL(period)) {
        return Failure(TextRow::SamplingPeriodFailed);
    }
    // The set has already succeeded here, but a failed restart still reports SamplingPeriodFailed.
    return Restart(TextRow::SamplingPeriodSet, TextRow::SamplingPeriodFailed);
}

SettingResult SystemSettingActions::SetServerAddress(const std::string& address)
{
    // An empty address skips the check and is sent as is.
    if (!address.empty() && !IsValidIpOrDomain(address)) {
        return Failure(TextRow::InvalidIpOrDomain);
    }
    if (!m_client.CLIENT_REQ_SETIP(address)) {
        return Failure(TextRow::SettingFailed);
    }
    return Restart(TextRow::SettingSuccessful, TextRow::SettingFailed);
}

std::optional<SettingResult> SystemSettingActions::SetDataAnalysis(bool on)
{
    // The || runs the read first, so the current state is only compared after a read that
    // succeeded; in either nullopt case no message is shown.
    if (!m_client.CLIENT_REQ_GETDATAANALYZEONOFF() || m_client.dataAnalyzeOn() == on) {
        return std::nullopt;
    }
    const bool switched = m_client.CLIENT_REQ_SETDATAANALYZEONOFF(on);
    return on ? Report(switched, TextRow::DataAnalysisOpened, TextRow::DataAnalysisOpenFailed)
              : Report(switched, TextRow::DataAnalysisClosed, TextRow::DataAnalysisCloseFailed);
}

SettingResult SystemSettingActions::Lock()
{
    return Report(CreateLockFile(kLockFile), TextRow::VersionLocked, TextRow::VersionLockFailed);
}

SettingResult SystemSettingActions::Unlock()
{
    return Report(DeleteLockFile(kLockFile), TextRow::VersionUnlocked, TextRow::VersionUnlockFailed);
}

bool SystemSettingActions::IsLocked()
{
    return LockFileExists(kLockFile);
}

SettingResult SystemSettingActions::LockState() const
{
    // This is always reported as a success, so the tip takes the success colour whether the
    // version is locked or not.
    return {true, m_settings.Text(IsLocked() ? TextRow::VersionLocked : TextRow::VersionUnlocked)};
}

SettingResult SystemSettingActions::ChangeLanguage(bool english)
{
    const nlohmann::json request
        = {{"cncversion", m_settings.Model()}, {"language", english ? "English" : "Chinese"}};
    // Only the exact reply "success" counts; any other reply reports SetLanguageFailed.
    return Report(m_client.CLIENT_REQ_CHANGEVERSIONLANGUAGE(request) == "success",
        TextRow::SetTakesEffectAfterRestart, TextRow::SetLanguageFailed);
}

SettingResult SystemSettingActions::Report(bool success, int successRow, int failureRow) const
{
    return {success, m_settings.Text(success ? successRow : failureRow)};
}

SettingResult SystemSettingActions::Failure(int row) const
{
    return {false, m_settings.Text(row)};
}

SettingResult SystemSettingActions::Restart(int successRow, int failureRow)
{
    return Report(m_client.CLIENT_REQ_RESTARTADAPTER(), successRow, failureRow);
}
