/*
 * Fills the address edit with what HostPart returns for the address the adapter reports. On OK it
 * hands the edited text to SetServerAddress and shows the result in the tip. OK presses pass
 * through a process-wide guard of this dialog, separate from the sampling dialog's guard.
 */
#include "ui/settings/KdCloudSysFabrioFrame.h"

#include "link/AdapterClient.h"
#include "toolkit/CButtonUI.h"
#include "toolkit/CEditUI.h"
#include "toolkit/CLabelUI.h"
#include "ui/framework/UiSettings.h"
#include "ui/settings/InputDialogSkin.h"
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
    using namespace InputDialog;
    using C = ControlBinding<KdCloudSysFabrioFrame>;
    static constexpr C kControls[] = {
        C(EditIp).Into<&KdCloudSysFabrioFrame::m_edit>(),
        C(LabTip).Into<&KdCloudSysFabrioFrame::m_tip>(),
        C(BtnOk).Key(VK_F1).OnClick(&KdCloudSysFabrioFrame::OnOk),
        C(BtnCancel).Key(VK_F7).OnClickBack(),
    };
    BindControls(kControls);
    if (m_edit != nullptr) {
        // The edit is filled and focused only when the skin holds it.
        m_edit->SetText(SystemSettingActions::HostPart(m_client->CLIENT_REQ_GETIP()));
        m_edit->SetFocus();
    }
}

void KdCloudSysFabrioFrame::OnOk()
{
    // A refused press returns before any request, so a quick double press sends the address once.
    if (!Guard().Pass() || m_edit == nullptr) {
        return;
    }
    ShowResult(m_tip, SystemSettingActions(*m_client, *m_settings).SetServerAddress(m_edit->GetText()));
}
