/*
 * Runs the device and contact form of a repair report. Each opening binds the controls and
 * function keys, reads the device ID from the adapter, and shows the local device file with the
 * required items it leaves empty. Next checks that data, then runs the problem dialog at a size
 * chosen by whether a key or a click started it.
 */
#include "ui/repair/KdOnlineFixLocalPostFrame.h"

#include "link/AdapterClient.h"
#include "toolkit/CLabelUI.h"
#include "ui/framework/ModelProfile.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"
#include "ui/repair/KdOnlineFixLocalPostFrameSkin.h"
#include "ui/repair/RepairChecks.h"
#include "ui/repair/RepairPayload.h"

using namespace DuiLib;

namespace {

constexpr DWORD kWarnColour = 0xFF008AF5;

} // namespace

KdOnlineFixLocalPostFrame::KdOnlineFixLocalPostFrame()
    : KeyAwareFrame("editpost", SkinVariants::All)
{
}

void KdOnlineFixLocalPostFrame::InitWindow()
{
    using namespace RepairForm;
    using F = KdOnlineFixLocalPostFrame;
    using C = ControlBinding<F>;
    // F1 to F3 press Next, Edit and Refresh, and F7 goes back the way the cancel button does.
    static constexpr C kControls[] = {
        C(LabTips).Into<&F::m_tips>(),
        C(LabWarn).Into<&F::m_warn>(),
        C(LabItems).Into<&F::m_items>(),
        C(TextDev).Into<&F::m_device>(),
        C(TextType).Into<&F::m_type>(),
        C(GbFrame),
        C(BtnNext).Key(VK_F1).OnClick(&F::Next),
        C(BtnEdit).Key(VK_F2).OnClick(&F::OpenDeviceEditor),
        C(BtnRefresh).Key(VK_F3).OnClick(&F::ReadDeviceId),
        C(BtnCancel).Key(VK_F7).OnClickBack(),
    };
    BindControls(kControls);
    m_card = DeviceRecordCard(m_pm);
    // The tips, warning and missing-items texts can run long, so each one wraps; a label the skin
    // lacks is skipped.
    for (CLabelUI* label : {m_tips, m_warn, m_items}) {
        if (label != nullptr) {
            label->SetMultiLine(true);
        }
    }
    if (m_warn != nullptr) {
        m_warn->SetTextColor(kWarnColour);
    }
    ReadDeviceId();
    LoadRecord();
}

void KdOnlineFixLocalPostFrame::ReadDeviceId()
{
    // An adapter that answers clears the warning even when it returns an empty ID. Next then still
    // stops with the device-ID warning from FormCheck.
    const bool answered = m_client->CLIENT_REQ_DEVICEINFOLOCAL();
    m_deviceId = answered ? m_client->uuid() : std::string();
    if (m_device != nullptr) {
        m_device->SetText(m_deviceId);
    }
    if (m_warn != nullptr) {
        m_warn->SetText(answered ? std::string() : RepairChecks::DeviceIdWarning(m_settings->IsEnglish()));
    }
}

void KdOnlineFixLocalPostFrame::LoadRecord()
{
    DeviceInfo::Load(m_record);
    m_card.Show(m_record);
    const bool english = m_settings->IsEnglish();
    if (m_type != nullptr) {
        m_type->SetText(RepairPayload::TypeText(m_record, m_settings->IsNormal(), english));
    }
    if (m_items != nullptr) {
        m_items->SetText(RepairChecks::MissingItems(m_record, english));
    }
}

void KdOnlineFixLocalPostFrame::OpenDeviceEditor() { }

DialogGeometry KdOnlineFixLocalPostFrame::ProblemGeometry(const std::string& model, bool byKey)
{
    return byKey ? ModelProfile::For(model).dialogs.repair_problem_key : DialogGeometry {0, 0, 800, 500};
}

void KdOnlineFixLocalPostFrame::Next()
{
    // A second press while the problem dialog is open does nothing.
    if (m_problem.IsOpen()) {
        return;
    }
    const std::string problem = RepairChecks::FormCheck(m_deviceId, m_record, m_settings->IsEnglish());
    if (!problem.empty()) {
        ShowMessage(problem, TextRow::ErrorCaption);
        return;
    }
    const std::string title = m_settings->Text(TextRow::SendOnDevice);
    // The dialog gets the ID and the record read at opening or at the last refresh, not a fresh
    // read.
    m_problem.Run(m_hWnd, title.c_str(), ProblemGeometry(m_settings->Model(), ActingOnKey()),
        m_settings->IsNormal(), m_record, m_deviceId);
    // After the dialog returns, a cleared keepRepairForm flag is set and the form goes back; a
    // flag that is already set leaves the form open.
    if (!m_settings->keepRepairForm) {
        m_settings->keepRepairForm = true;
        Back();
    }
}
