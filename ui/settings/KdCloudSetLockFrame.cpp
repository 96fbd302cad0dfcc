#include "ui/settings/KdCloudSetLockFrame.h"

#include "toolkit/CButtonUI.h"
#include "toolkit/CLabelUI.h"
#include "ui/framework/SkinTable.h"
#include "ui/framework/UiSettings.h"
#include "ui/settings/SystemSettingActions.h"
#include "ui/settings/TipLabel.h"

using namespace DuiLib;

KdCloudSetLockFrame::KdCloudSetLockFrame()
    : KdFrameBase("systemlock", SkinVariants::PanelOnly)
{
}

void KdCloudSetLockFrame::InitWindow()
{
    m_tip = Find<CLabelUI>(LockDialog::LabelTip);
    m_softKeys.Bind(VK_F1, Find<CButtonUI>(LockDialog::BtnLock), [this] { OnLock(); });
    m_softKeys.Bind(VK_F2, Find<CButtonUI>(LockDialog::BtnUnlock), [this] { OnUnlock(); });
    BindBackKey(Find<CButtonUI>(LockDialog::BtnCancel));
    ShowResult(m_tip, SystemSettingActions(*m_client, *m_settings).LockState());
}

void KdCloudSetLockFrame::Notify(TNotifyUI& msg)
{
    if (msg.sType != "click" || msg.pSender == nullptr) {
        return;
    }
    const std::string name = msg.pSender->GetName();
    if (name == LockDialog::BtnLock) {
        OnLock();
    } else if (name == LockDialog::BtnUnlock) {
        OnUnlock();
    } else if (name == LockDialog::BtnCancel) {
        Close(1);
    }
}

void KdCloudSetLockFrame::OnLock()
{
    ShowResult(m_tip, SystemSettingActions(*m_client, *m_settings).Lock());
}

void KdCloudSetLockFrame::OnUnlock()
{
    ShowResult(m_tip, SystemSettingActions(*m_client, *m_settings).Unlock());
}
