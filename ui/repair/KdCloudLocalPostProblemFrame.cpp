/*
 * The problem step of a repair report. InitWindow fills the description with the current alarms
 * and limits it to kProblemLimit characters. Attachments are added through a file dialog and
 * RepairAttachments, which reports an outcome that may become a message. Send checks the device
 * data, sends the report and tells apart failure, refusal and a repair ID. Only a repair ID opens
 * the result dialog and closes this form. Tell routes every message to the desktop's message box
 * or to the panels' tip label.
 */
#include "ui/repair/KdCloudLocalPostProblemFrame.h"

#include "link/AdapterClient.h"
#include "platform/qt/Desktop.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/CListTextElementUI.h"
#include "toolkit/CListUI.h"
#include "toolkit/CRichEditUI.h"
#include "ui/framework/ModelProfile.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"
#include "ui/repair/AlarmText.h"
#include "ui/repair/KdCloudLocalPostProblemFrameSkin.h"
#include "ui/repair/RepairChecks.h"
#include "ui/repair/RepairPayload.h"

using namespace DuiLib;

namespace {

constexpr DWORD kTipColour = 0xFFFF2D2D;
// The refusal the adapter gives instead of a repair ID.
constexpr const char* kRefused = "error";

} // namespace

KdCloudLocalPostProblemFrame::KdCloudLocalPostProblemFrame(DeviceInfo record, std::string deviceId)
    : KeyAwareFrame("postnext", SkinVariants::All)
    , m_record(std::move(record))
    , m_deviceId(std::move(deviceId))
{
}

void KdCloudLocalPostProblemFrame::InitWindow()
{
    InstallInputFieldFilter();
    using namespace RepairProblem;
    using F = KdCloudLocalPostProblemFrame;
    using C = ControlBinding<F>;
    static constexpr C kControls[] = {
        C(TextProblem).Into<&F::m_problem>(),
        C(ListFilename).Into<&F::m_files>(),
        C(LabProTip).Into<&F::m_tip>(),
        C(BtnPost),
        C(BtnNext).Key(VK_F1).OnClick(&F::Send),
        C(BtnFront).Key(VK_F2).OnClick(&F::GoBack),
        C(BtnCancel).Key(VK_F7).OnClick(&F::Cancel),
        C(BtnAdd).OnClick(&F::AddAttachment),
        C(BtnDelete).OnClick(&F::DeleteAttachment),
    };
    BindControls(kControls);
    // Only the panels recolour the tip.
    if (m_tip != nullptr && !m_settings->IsNormal()) {
        m_tip->SetTextColor(kTipColour);
    }
    if (m_problem != nullptr) {
        m_problem->SetLimitText(kProblemLimit);
        m_problem->SetWantReturn(true);
        m_problem->SetText(AlarmText::Read(*m_client));
        // The caret starts at the beginning of the filled-in text.
        m_problem->SetSel(0, 0);
    }
}

void KdCloudLocalPostProblemFrame::AddAttachment()
{
    // The file dialog is not shown when no attachment can be taken.
    if (m_attachments.Full()) {
        Tell(m_settings->Text(TextRow::TooManyAttachments));
        return;
    }
    const std::string path
        = Desktop().GetOpenFileName(m_pm.GetPaintWidget(), "Image Files (*.*)", "*.*", "C:\\");
    const RepairAttachments::Outcome outcome = m_attachments.Add(path, *m_client);
    // The list is redrawn after every Add, whatever its outcome.
    ShowAttachments();
    const int row = RepairAttachments::MessageRow(outcome);
    // A negative row means the outcome needs no message.
    if (row >= 0) {
        Tell(m_settings->Text(row));
    }
}

void KdCloudLocalPostProblemFrame::DeleteAttachment()
{
    if (m_files == nullptr || m_files->GetCurSel() < 0) {
        return;
    }
    // The list is redrawn only when something was removed.
    if (m_attachments.Remove(static_cast<std::size_t>(m_files->GetCurSel()))) {
        ShowAttachments();
    }
}

void KdCloudLocalPostProblemFrame::ShowAttachments()
{
    if (m_files == nullptr) {
        return;
    }
    // The list is rebuilt in the order of Paths, so a row index is also an index into the
    // attachments.
    m_files->RemoveAll();
    for (const std::string& path : m_attachments.Paths()) {
        auto* row = new CListTextElementUI;
        m_files->Add(row);
        row->SetText(0, path);
    }
}

void KdCloudLocalPostProblemFrame::GoBack()
{
    // keepRepairForm stays as it is, so the form below stays open.
    Back();
}

void KdCloudLocalPostProblemFrame::Cancel()
{
    // Clearing keepRepairForm before Back closes the form below as well.
    m_settings->keepRepairForm = false;
    Back();
}

void KdCloudLocalPostProblemFrame::Send()
{
    // Another F1 while the result dialog is open does nothing.
    if (m_result.IsOpen()) {
        return;
    }
    const bool english = m_settings->IsEnglish();
    // SendCheck returns the message to show when the device data is not complete; empty means it
    // may be sent.
    const std::string wrong = RepairChecks::SendCheck(m_record, english);
    if (!wrong.empty()) {
        Tell(wrong);
        return;
    }
    const RepairPayload::Classes classes
        = RepairPayload::ClassesOf(m_record, m_settings->IsNormal(), english);
    const std::string content = m_problem != nullptr ? m_problem->GetText() : std::string();
    const std::string repairId = m_client->CLIENT_REQ_REPAIR(
        RepairPayload::Report(m_deviceId, m_record, classes, content, m_attachments.Uploads()));
    // The adapter answers empty when the send failed and kRefused when the service refused the
    // report; any other answer is the repair ID.
    if (repairId.empty()) {
        Tell(m_settings->Text(TextRow::RepairSendFailed));
        return;
    }
    if (repairId == kRefused) {
        Tell(m_settings->Text(TextRow::RepairRefused));
        return;
    }
    const std::string title = m_settings->Text(TextRow::SendOnDevice);
    m_result.Run(m_hWnd, title.c_str(), ModelProfile::For(m_settings->Model()).dialogs.repair_result,
        m_settings->IsNormal(), repairId);
    // The result dialog runs first; then this form and the form below close.
    m_settings->keepRepairForm = false;
    Back();
}

void KdCloudLocalPostProblemFrame::Tell(const std::string& text)
{
    // IsNormal is the desktop model; on the panels, with no tip label, the message is not shown.
    if (m_settings->IsNormal()) {
        ShowMessage(text, TextRow::Result);
    } else if (m_tip != nullptr) {
        m_tip->SetText(text);
    }
}
