/*
 * Fills the period edit with the adapter's current period and, on each text change, replaces the
 * text with what PeriodDigits returns. OK hands the text to SetSamplingPeriod and shows the result
 * in the tip. Presses pass first through a guard shared by all instances of this dialog.
 */
#include "ui/settings/KdCloudSysDataSamleFrame.h"

#include "toolkit/CButtonUI.h"
#include "toolkit/CEditUI.h"
#include "toolkit/CLabelUI.h"
#include "ui/framework/UiSettings.h"
#include "ui/settings/InputDialogSkin.h"
#include "ui/settings/SystemSettingActions.h"
#include "ui/settings/TipLabel.h"

using namespace DuiLib;

namespace {

// Same value as SettingResult's success colour.
constexpr DWORD kFocusBorderColour = 0xFF008AF5;

} // namespace

KdCloudSysDataSamleFrame::KdCloudSysDataSamleFrame()
    : KdFrameBase("systemrate", SkinVariants::PanelOnly)
{
}

ClickGuard& KdCloudSysDataSamleFrame::Guard()
{
    // A function-local static, so the two-second spacing carries across instances: closing and
    // reopening the dialog does not reset it.
    static ClickGuard guard;
    return guard;
}

void KdCloudSysDataSamleFrame::InitWindow()
{
    InstallInputFieldFilter();
    using namespace InputDialog;
    using C = ControlBinding<KdCloudSysDataSamleFrame>;
    static constexpr C kControls[] = {
        C(EditTime).Into<&KdCloudSysDataSamleFrame::m_edit>().OnTextChanged(
            &KdCloudSysDataSamleFrame::FilterPeriodText),
        C(LabTip).Into<&KdCloudSysDataSamleFrame::m_tip>(),
        C(BtnOk).Key(VK_F1).OnClick(&KdCloudSysDataSamleFrame::OnOk),
        C(BtnCancel).Key(VK_F7).OnClickBack(),
    };
    BindControls(kControls);
    // A skin without the edit leaves the pointer null, and filling and focusing are skipped.
    if (m_edit != nullptr) {
        m_edit->SetText(SystemSettingActions(*m_client, *m_settings).ReadPeriodText());
        m_edit->SetFocusBorderColor(kFocusBorderColour);
        m_edit->SetFocus();
    }
}

void KdCloudSysDataSamleFrame::FilterPeriodText()
{
    const std::string text = m_edit->GetText();
    const std::string digits = SystemSettingActions::PeriodDigits(text);
    // The text is rewritten only when filtering changed it. After a rewrite the caret goes to the
    // end of the kept text.
    if (digits != text) {
        m_edit->SetText(digits);
        const long end = static_cast<long>(digits.size());
        m_edit->SetSel(end, end);
    }
}

void KdCloudSysDataSamleFrame::OnOk()
{
    // The guard counts the press before the null check, so even a press with no edit moves its
    // remembered time.
    if (!Guard().Pass() || m_edit == nullptr) {
        return;
    }
    ShowResult(m_tip, SystemSettingActions(*m_client, *m_settings).SetSamplingPeriod(m_edit->GetText()));
}
