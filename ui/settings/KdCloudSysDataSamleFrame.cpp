#include "ui/settings/KdCloudSysDataSamleFrame.h"

#include "toolkit/CButtonUI.h"
#include "toolkit/CEditUI.h"
#include "toolkit/CLabelUI.h"
#include "ui/framework/SkinTable.h"
#include "ui/framework/UiSettings.h"
#include "ui/settings/SystemSettingActions.h"
#include "ui/settings/TipLabel.h"

using namespace DuiLib;

namespace {

constexpr DWORD kFocusBorderColour = 0xFF008AF5;

} // namespace

KdCloudSysDataSamleFrame::KdCloudSysDataSamleFrame()
    : KdFrameBase("systemrate", SkinVariants::PanelOnly)
{
}

ClickGuard& KdCloudSysDataSamleFrame::Guard()
{
    static ClickGuard guard;
    return guard;
}

void KdCloudSysDataSamleFrame::InitWindow()
{
    InstallInputFieldFilter();
    m_edit = Find<CEditUI>(InputDialog::EditTime);
    m_tip = Find<CLabelUI>(InputDialog::LabTip);
    BindKey(VK_F1, InputDialog::BtnOk, [this] { OnOk(); });
    BindBackKey(Find<CButtonUI>(InputDialog::BtnCancel));
    if (m_edit != nullptr) {
        m_edit->SetText(SystemSettingActions(*m_client, *m_settings).ReadPeriodText());
        m_edit->SetFocusBorderColor(kFocusBorderColour);
        m_edit->SetFocus();
    }
}

void KdCloudSysDataSamleFrame::Notify(TNotifyUI& msg)
{
    if (msg.sType == "textchanged" && msg.pSender != nullptr && msg.pSender == m_edit) {
        FilterPeriodText();
        return;
    }
    KdFrameBase::Notify(msg);
}

void KdCloudSysDataSamleFrame::FilterPeriodText()
{
    const std::string text = m_edit->GetText();
    const std::string digits = SystemSettingActions::PeriodDigits(text);
    if (digits != text) {
        m_edit->SetText(digits);
        const long end = static_cast<long>(digits.size());
        m_edit->SetSel(end, end);
    }
}

void KdCloudSysDataSamleFrame::OnOk()
{
    if (!Guard().Pass() || m_edit == nullptr) {
        return;
    }
    ShowResult(m_tip, SystemSettingActions(*m_client, *m_settings).SetSamplingPeriod(m_edit->GetText()));
}
