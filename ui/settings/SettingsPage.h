#pragma once

#include "toolkit/WinDefs.h"
#include "ui/framework/ControlRouter.h"
#include "ui/settings/SystemSettingActions.h"

#include <functional>
#include <string>

namespace DuiLib {
class CCheckBoxUI;
class CComboUI;
class CControlUI;
class CEditUI;
class COptionUI;
class CPaintManagerUI;
struct TNotifyUI;
} // namespace DuiLib

// The system settings page of the desktop main window: interface language,
// server address, data sampling period, data analysis switch and version
// lock. It runs the same operations as the panel models' settings dialogs
// (SystemSettingActions) and reports their outcome in message boxes.
//
// The address and period save buttons and the lock box go through the gate
// the main window shares among its switches. A language change is stored by
// the adapter for the next start; its outcome reaches the main window as
// kLanguageResultMessage, which hands it back to ShowLanguageResult.
//
// Every control may be missing from the skin; what uses a missing control is
// skipped.
class SettingsPage {
public:
    // Posted to the main window after a language change, with the outcome as
    // wParam: kLanguageStored or kLanguageFailed.
    static constexpr DuiLib::UINT kLanguageResultMessage = DuiLib::WM_USER + 104; // 1128
    static constexpr DuiLib::WPARAM kLanguageStored = 0;
    static constexpr DuiLib::WPARAM kLanguageFailed = static_cast<DuiLib::WPARAM>(-1);

    // Looks the page's controls up in `pm` once. `window` is the main window:
    // it owns the message boxes and receives kLanguageResultMessage.
    // `pressGate` answers whether a press may act now.
    SettingsPage(DuiLib::CPaintManagerUI& pm, DuiLib::HWND window, AdapterClient& client,
        const UiSettings& settings, std::function<bool()> pressGate);

    // At window start: the lock box shows whether the version is locked, the
    // language box the language the program runs in.
    void Init();

    // Reads the server address (its host part), the sampling period and the
    // data analysis switch from the adapter into the page. What the adapter
    // does not answer is shown empty, or left as it was for the switch.
    void Refresh();

    // Handles an event of one of the page's controls. Returns true when the
    // event came from one of them (whether or not it asked for an action).
    bool Notify(DuiLib::TNotifyUI& msg);

    // Shows the outcome of a language change (kLanguageFailed or any other
    // value for success) in a message box, in the language the program runs
    // in; a failed change also puts the language box back.
    void ShowLanguageResult(DuiLib::WPARAM outcome);

private:
    void SaveAddress();
    void SavePeriod();
    void ChooseAnalysisOn();
    void ChooseAnalysisOff();
    void ChooseAnalysis(bool on);
    void ToggleLock();
    void ChooseLanguage();
    void FilterPeriod();

    void ShowAnalysis(bool on);
    void ShowLanguage();
    void Tell(const std::string& text, const std::string& caption);

    DuiLib::CPaintManagerUI& m_pm;
    DuiLib::HWND m_window;
    AdapterClient& m_client;
    const UiSettings& m_settings;
    std::function<bool()> m_pressGate;
    SystemSettingActions m_actions;

    DuiLib::CComboUI* m_language = nullptr;
    DuiLib::CEditUI* m_address = nullptr;
    DuiLib::CEditUI* m_period = nullptr;
    DuiLib::COptionUI* m_analysisOn = nullptr;
    DuiLib::COptionUI* m_analysisOff = nullptr;
    DuiLib::CCheckBoxUI* m_lock = nullptr;
    ControlRouter m_router;
};
