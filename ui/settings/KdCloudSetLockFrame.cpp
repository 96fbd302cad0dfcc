/*
 * Shows the current lock state in the tip on opening and after each lock or unlock press. Each
 * text comes from a SystemSettingActions built over the frame's client and settings for that one
 * call.
 */
#include "ui/settings/KdCloudSetLockFrame.h"

#include "toolkit/CButtonUI.h"
#include "toolkit/CLabelUI.h"
#include "ui/framework/UiSettings.h"
#include "ui/settings/KdCloudSetLockFrameSkin.h"
#include "ui/settings/SystemSettingActions.h"
#include "ui/settings/TipLabel.h"

using namespace DuiLib;

KdCloudSetLockFrame::KdCloudSetLockFrame()
    : KdFrameBase("systemlock", SkinVariants::PanelOnly)
{
}

void KdCloudSetLockFrame::InitWindow()
{
    using namespace LockDialog;
    using C = ControlBinding<KdCloudSetLockFrame>;
    // All names are fixed, so the table is static and built once.
    static constexpr C kControls[] = {
        C(LabelTip).Into<&KdCloudSetLockFrame::m_tip>(),
        C(BtnLock).Key(VK_F1).OnClick(&KdCloudSetLockFrame::OnLock),
        C(BtnUnlock).Key(VK_F2).OnClick(&KdCloudSetLockFrame::OnUnlock),
        C(BtnCancel).Key(VK_F7).OnClickBack(),
    };
    BindControls(kControls);
    // This comes after BindControls so that m_tip is bound before the state is shown.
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
