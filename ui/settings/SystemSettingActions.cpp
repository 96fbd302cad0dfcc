#include "ui/settings/SystemSettingActions.h"

#include "link/AdapterClient.h"
#include "platform/LockFile.h"
#include "platform/Validators.h"
#include "ui/framework/UiSettings.h"

#include <nlohmann/json.hpp>

namespace {

// Rows of the text table.
enum Row {
    kLanguageSet = 145,
    kLanguageFailed = 151,
    kAddressSet = 152,
    kAddressFailed = 153,
    kAddressInvalid = 154,
    kPeriodTooSmall = 155,
    kPeriodSet = 156,
    kPeriodFailed = 157,
    kPeriodEmpty = 171,
    kPeriodTooLarge = 172,
    kAnalysisOpened = 207,
    kAnalysisOpenFailed = 208,
    kAnalysisClosed = 209,
    kAnalysisCloseFailed = 210,
    kLocked = 213,
    kLockFailed = 214,
    kUnlocked = 215,
    kUnlockFailed = 216,
};

} // namespace

SystemSettingActions::SystemSettingActions(AdapterClient& client, const UiSettings& settings)
    : m_client(client)
    , m_settings(settings)
{
}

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
    return period == -1 ? std::string() : std::to_string(period);
}

SettingResult SystemSettingActions::SetSamplingPeriod(const std::string& text)
{
    if (text.empty()) {
        return Failure(kPeriodEmpty);
    }
    const std::string digits = PeriodDigits(text);
    if (digits.size() != text.size()) {
        // Only digits reach here from the field; anything else is no number.
        return Failure(kPeriodTooSmall);
    }
    const bool tooLong = text.size() >= kPeriodTooLongChars;
    // Fewer than eight digits always fit an int.
    const int period = tooLong ? 0 : std::stoi(text);
    if (!tooLong && period < kMinPeriodMs) {
        return Failure(kPeriodTooSmall);
    }
    if (tooLong || period > kMaxPeriodMs) {
        return Failure(kPeriodTooLarge);
    }
    if (!m_client.CLIENT_REQ_SETINTERVAL(period)) {
        return Failure(kPeriodFailed);
    }
    return Restart(kPeriodSet, kPeriodFailed);
}

SettingResult SystemSettingActions::SetServerAddress(const std::string& address)
{
    if (!address.empty() && !IsValidIpOrDomain(address)) {
        return Failure(kAddressInvalid);
    }
    if (!m_client.CLIENT_REQ_SETIP(address)) {
        return Failure(kAddressFailed);
    }
    return Restart(kAddressSet, kAddressFailed);
}

std::optional<SettingResult> SystemSettingActions::SetDataAnalysis(bool on)
{
    if (!m_client.CLIENT_REQ_GETDATAANALYZEONOFF() || m_client.dataAnalyzeOn() == on) {
        return std::nullopt;
    }
    const bool switched = m_client.CLIENT_REQ_SETDATAANALYZEONOFF(on);
    return on ? Report(switched, kAnalysisOpened, kAnalysisOpenFailed)
              : Report(switched, kAnalysisClosed, kAnalysisCloseFailed);
}

SettingResult SystemSettingActions::Lock()
{
    return Report(CreateLockFile(kLockFile), kLocked, kLockFailed);
}

SettingResult SystemSettingActions::Unlock()
{
    return Report(DeleteLockFile(kLockFile), kUnlocked, kUnlockFailed);
}

bool SystemSettingActions::IsLocked()
{
    return LockFileExists(kLockFile);
}

SettingResult SystemSettingActions::LockState() const
{
    return {true, m_settings.Text(IsLocked() ? kLocked : kUnlocked)};
}

SettingResult SystemSettingActions::ChangeLanguage(bool english)
{
    const nlohmann::json request
        = {{"cncversion", m_settings.Model()}, {"language", english ? "English" : "Chinese"}};
    return Report(
        m_client.CLIENT_REQ_CHANGEVERSIONLANGUAGE(request) == "success", kLanguageSet, kLanguageFailed);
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
