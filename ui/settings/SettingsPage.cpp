/*
 * Drives the settings tab. The constructor binds the tab's controls to handlers through a router.
 * Init sets the lock box and the language box from stored state, and Refresh reads the address,
 * the period and the analysis switch from the adapter. Handlers call SystemSettingActions and
 * report through Tell in a message box. Address, period and lock presses first ask the press gate
 * given by the owner. A language change is posted to the window and comes back through
 * ShowLanguageResult.
 */
#include "ui/settings/SettingsPage.h"

#include "link/AdapterClient.h"
#include "platform/qt/Desktop.h"
#include "toolkit/CCheckBoxUI.h"
#include "toolkit/CComboUI.h"
#include "toolkit/CEditUI.h"
#include "toolkit/COptionUI.h"
#include "toolkit/CPaintManagerUI.h"
#include "toolkit/WinApi.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"
#include "ui/settings/SettingsPageSkin.h"

using namespace DuiLib;

namespace {

constexpr char kTipsCaption[] = "Tips";

// Items of the language box.
constexpr int kChineseItem = 0;
// Item indices of the language box; a selection of any other item is ignored.
constexpr int kEnglishItem = 1;

// Skips a null option, as when the skin lacks it.
void Select(COptionUI* option, bool selected)
{
    if (option != nullptr) {
        option->Selected(selected);
    }
}

} // namespace

SettingsPage::SettingsPage(CPaintManagerUI& pm, HWND window, AdapterClient& client,
    const UiSettings& settings, std::function<bool()> pressGate)
    : m_pm(pm)
    , m_window(window)
    , m_client(client)
    , m_settings(settings)
    , m_pressGate(std::move(pressGate))
    , m_actions(client, settings)
{
    using namespace SettingsTab;
    using C = ControlBinding<SettingsPage>;
    // The options and the lock box act on "selectchanged", which the toolkit
    // sends after the click has changed them, so that the handler can set
    // them to what really happened.
    static constexpr C kControls[] = {
        C(CobLanguage).Into<&SettingsPage::m_language>().OnItemSelect(&SettingsPage::ChooseLanguage),
        C(EditIp).Into<&SettingsPage::m_address>(),
        C(BtnOk).OnClick(&SettingsPage::SaveAddress),
        C(EditTime).Into<&SettingsPage::m_period>().OnTextChanged(&SettingsPage::FilterPeriod),
        C(BtnTok).OnClick(&SettingsPage::SavePeriod),
        C(OptOpen).Into<&SettingsPage::m_analysisOn>().OnSelectChanged(&SettingsPage::ChooseAnalysisOn),
        C(OptClose).Into<&SettingsPage::m_analysisOff>().OnSelectChanged(&SettingsPage::ChooseAnalysisOff),
        C(CkbLock).Into<&SettingsPage::m_lock>().OnSelectChanged(&SettingsPage::ToggleLock),
    };
    m_router.Bind(*this, pm, kControls, nullptr);
}

void SettingsPage::Init()
{
    if (m_lock != nullptr) {
        // The lock state comes from SystemSettingActions::IsLocked, not from the adapter.
        m_lock->Selected(SystemSettingActions::IsLocked());
    }
    ShowLanguage();
}

void SettingsPage::Refresh()
{
    if (m_address != nullptr) {
        m_address->SetText(SystemSettingActions::HostPart(m_client.CLIENT_REQ_GETIP()));
    }
    if (m_period != nullptr) {
        m_period->SetText(m_actions.ReadPeriodText());
    }
    // The options are set only when the read succeeds; otherwise they keep what they showed.
    if (m_client.CLIENT_REQ_GETDATAANALYZEONOFF()) {
        ShowAnalysis(m_client.dataAnalyzeOn());
    }
}

bool SettingsPage::Notify(TNotifyUI& msg)
{
    return m_router.Notify(msg);
}

void SettingsPage::ShowLanguageResult(WPARAM outcome)
{
    // Any outcome other than kLanguageFailed counts as stored.
    const bool failed = outcome == kLanguageFailed;
    Tell(m_settings.Text(failed ? TextRow::SetLanguageFailed : TextRow::SetTakesEffectAfterRestart),
        m_settings.Text(TextRow::Result));
    if (failed) {
        // On failure the box goes back to the language in the settings, undoing the operator's
        // pick.
        ShowLanguage();
    }
}

void SettingsPage::SaveAddress()
{
    // The gate is asked before the null check, so the press counts even without an edit.
    if (!m_pressGate() || m_address == nullptr) {
        return;
    }
    Tell(m_actions.SetServerAddress(m_address->GetText()).text, kTipsCaption);
}

void SettingsPage::SavePeriod()
{
    if (!m_pressGate() || m_period == nullptr) {
        return;
    }
    Tell(m_actions.SetSamplingPeriod(m_period->GetText()).text, kTipsCaption);
}

void SettingsPage::ChooseAnalysisOn()
{
    ChooseAnalysis(true);
}

void SettingsPage::ChooseAnalysisOff()
{
    ChooseAnalysis(false);
}

void SettingsPage::ChooseAnalysis(bool on)
{
    // An empty result still resets the options, but there is nothing to tell.
    const std::optional<SettingResult> result = m_actions.SetDataAnalysis(on);
    // Without a switch that worked the options show the state last read.
    ShowAnalysis(result && result->success ? on : m_client.dataAnalyzeOn());
    if (result) {
        Tell(result->text, kTipsCaption);
    }
}

void SettingsPage::ToggleLock()
{
    // The box has already changed: its state before the click says what the
    // operator asks for.
    const bool wasLocked = !m_lock->IsSelected();
    if (!m_pressGate()) {
        // A refused press puts the box back, because the toolkit had already flipped it.
        m_lock->Selected(wasLocked);
        return;
    }
    const SettingResult result = wasLocked ? m_actions.Unlock() : m_actions.Lock();
    // The box shows the lock state read after the action, not the operator's wish, so a failed
    // action leaves it matching the real state.
    m_lock->Selected(SystemSettingActions::IsLocked());
    Tell(result.text, kTipsCaption);
}

void SettingsPage::ChooseLanguage()
{
    const int item = m_language->GetCurSel();
    // Any item other than the two, or no selection, does nothing.
    if (item != kChineseItem && item != kEnglishItem) {
        return;
    }
    const SettingResult result = m_actions.ChangeLanguage(item == kEnglishItem);
    // The outcome goes through the window's message queue to ShowLanguageResult, after this notice
    // handler has returned.
    PostMessage(m_window, kLanguageResultMessage, result.success ? kLanguageStored : kLanguageFailed);
}

void SettingsPage::FilterPeriod()
{
    const std::string text = m_period->GetText();
    const std::string digits = SystemSettingActions::PeriodDigits(text);
    if (digits != text) {
        m_period->SetText(digits);
        const long end = static_cast<long>(digits.size());
        m_period->SetSel(end, end);
    }
}

void SettingsPage::ShowAnalysis(bool on)
{
    Select(m_analysisOn, on);
    Select(m_analysisOff, !on);
}

void SettingsPage::ShowLanguage()
{
    if (m_language != nullptr) {
        m_language->SelectItem(m_settings.IsEnglish() ? kEnglishItem : kChineseItem);
    }
}

void SettingsPage::Tell(const std::string& text, const std::string& caption)
{
    // The buttons' language follows the language in the settings, not the pick in the language
    // box.
    Desktop().MessageBoxEx(m_pm.GetPaintWidget(), text, caption, IDesktop::MB_OK,
        m_settings.IsEnglish() ? IDesktop::kLanguageEnglish : IDesktop::kLanguageChinese);
}
