#pragma once

#include "link/DeviceInfo.h"
#include "ui/framework/DialogSlot.h"
#include "ui/repair/KdLocalPostResFrame.h"
#include "ui/repair/KeyAwareFrame.h"
#include "ui/repair/RepairAttachments.h"

#include <string>

namespace DuiLib {
class CLabelUI;
class CListUI;
class CRichEditUI;
} // namespace DuiLib

// The problem description of a repair report, started from the current
// alarms, with up to six uploaded attachments on the desktop model; it sends
// the report and shows the repair ID. Cancelling or a successful send closes
// the form below it too (UiSettings::keepRepairForm); going back returns to
// the form. Whatever fails, the typed text stays for another try.
class KdCloudLocalPostProblemFrame final : public KeyAwareFrame {
public:
    static constexpr int kProblemLimit = 200;

    // `record` is the device and contact data the form loaded, `deviceId`
    // the device ID it read.
    KdCloudLocalPostProblemFrame(DeviceInfo record, std::string deviceId);

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdCloudLocalPostProblemFrame"; }
    void InitWindow() override;

    const RepairAttachments& Attachments() const { return m_attachments; }
    KdLocalPostResFrame* ResultDialog() const { return m_result.Get(); }

private:
    void AddAttachment();
    void DeleteAttachment();
    void ShowAttachments();
    void GoBack();
    void Cancel();
    void Send();
    // Shows a result: in a message box on the desktop model, in the tip
    // label on the panels.
    void Tell(const std::string& text);

    DeviceInfo m_record;
    std::string m_deviceId;
    RepairAttachments m_attachments;
    DuiLib::CRichEditUI* m_problem = nullptr;
    DuiLib::CListUI* m_files = nullptr;
    DuiLib::CLabelUI* m_tip = nullptr;
    DialogSlot<KdLocalPostResFrame> m_result;
};
