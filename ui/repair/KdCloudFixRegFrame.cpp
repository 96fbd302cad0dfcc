/*
 * The repair menu dialog of the panel models. InitWindow binds F1 to the device form, F2 to the QR
 * code report, F3 to the records and F7 back, and lets the longer English texts wrap. Each entry
 * runs its dialog slot with the model profile's geometry and the settings' IsNormal flag. The
 * form's geometry and the code dialog's title depend on whether a key or a click acted.
 */
#include "ui/repair/KdCloudFixRegFrame.h"

#include "toolkit/CLabelUI.h"
#include "ui/framework/ModelProfile.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"
#include "ui/repair/KdCloudFixRegFrameSkin.h"

using namespace DuiLib;

KdCloudFixRegFrame::KdCloudFixRegFrame()
    : KeyAwareFrame("fixreg", SkinVariants::PanelOnly)
{
}

void KdCloudFixRegFrame::InitWindow()
{
    using namespace RepairEntry;
    using F = KdCloudFixRegFrame;
    using C = ControlBinding<F>;
    static constexpr C kControls[] = {
        C(FixRegTip),
        C(BtnFixLocal).Key(VK_F1).OnClick(&F::OpenForm),
        C(BtnFixCode).Key(VK_F2).OnClick(&F::OpenCode),
        C(BtnFixRecord).Key(VK_F3).OnClick(&F::OpenRecords),
        C(BtnFixBack).Key(VK_F7).OnClickBack(),
    };
    BindControls(kControls);
    // The English texts are longer.
    if (m_settings->IsEnglish()) {
        // The tip wraps on every model in English.
        if (auto* tip = Find<CLabelUI>(FixRegTip)) {
            tip->SetMultiLine(true);
        }
        // The code button wraps only on the PX20 model in English.
        if (auto* code = Find<CLabelUI>(BtnFixCode); code != nullptr && m_settings->Model() == "PX20") {
            code->SetMultiLine(true);
        }
    }
}

DialogGeometry KdCloudFixRegFrame::FormGeometry(const std::string& model, bool byKey)
{
    const ModelDialogs& dialogs = ModelProfile::For(model).dialogs;
    // For example, F1 gives repair_form_key, while a click on the button gives repair_form.
    return byKey ? dialogs.repair_form_key : dialogs.repair_form;
}

void KdCloudFixRegFrame::OpenForm()
{
    m_form.Run(m_hWnd, "OnlineFixLocalPostFrame", FormGeometry(m_settings->Model(), ActingOnKey()),
        m_settings->IsNormal());
}

void KdCloudFixRegFrame::OpenCode()
{
    // A key gives the "scan QR for repair" title and a click the "send by QR code" one.
    const std::string title
        = m_settings->Text(ActingOnKey() ? TextRow::ScanQrForRepair : TextRow::SendByQrCode);
    m_code.Run(m_hWnd, title.c_str(), ModelProfile::For(m_settings->Model()).dialogs.repair_code,
        m_settings->IsNormal());
}

void KdCloudFixRegFrame::OpenRecords()
{
    m_records.Run(m_hWnd, "FixRecordFrame", ModelProfile::For(m_settings->Model()).dialogs.repair_records,
        m_settings->IsNormal());
}
