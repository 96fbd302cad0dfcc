#include "ui/settings/KdCloudSysFabrioFrame.h"

#include "link/AdapterClient.h"
#include "toolkit/CButtonUI.h"
#include "toolkit/CEditUI.h"
#include "toolkit/CLabelUI.h"
#include "ui/framework/SkinTable.h"
#include "ui/framework/UiSettings.h"
#include "ui/settings/SystemSettingActions.h"
#include "ui/settings/TipLabel.h"

using namespace DuiLib;

KdCloudSysFabrioFrame::KdCloudSysFabrioFrame()
    : KdFrameBase("systemip", SkinVariants::PanelOnly)
{
}

ClickGuard& KdCloudSysFabrioFrame::Guard()
{
    static ClickGuard guard;
    return guard;
}

void KdCloudSysFabrioFrame::InitWindow()
{
    InstallInputFieldFilter();
    m_edit = Find<CEditUI>(InputDialog::EditIp);
    m_tip = Find<CLabelUI>(InputDialog::LabTip);
    BindKey(VK_F1, InputDialog::BtnOk, [this] { OnOk(); });
    BindBackKey(Find<CButtonUI>(InputDialog::BtnCancel));
    if (m_edit != nullptr) {
        m_edit->SetText(SystemSettingActions::HostPart(m_client->CLIENT_REQ_GETIP()));
        m_edit->SetFocus();
    }
}

void KdCloudSysFabrioFrame::OnOk()
{
    if (!Guard().Pass() || m_edit == nullptr) {
        return;
    }
    ShowResult(m_tip, SystemSettingActions(*m_client, *m_settings).SetServerAddress(m_edit->GetText()));
}
