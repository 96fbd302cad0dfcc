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
    BindKey(VK_F1, LockDialog::BtnLock, [this] { OnLock(); });
    BindKey(VK_F2, LockDialog::BtnUnlock, [this] { OnUnlock(); });
    BindBackKey(Find<CButtonUI>(LockDialog::BtnCancel));
    ShowResult(m_tip, SystemSettingActions(*m_client, *m_settings).LockState());
}

void KdCloudSetLockFrame::OnLock()
{
    ShowResult(m_tip, SystemSettingActions(*m_client, *m_settings).Lock());
}

void KdCloudSetLockFrame::OnUnlock()
{
    ShowResult(m_tip, SystemSettingActions(*m_client, *m_settings).Unlock());
}
