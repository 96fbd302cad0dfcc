#pragma once

#include "link/DeviceInfo.h"
#include "ui/framework/DeviceRecordCard.h"
#include "ui/framework/DialogSlot.h"
#include "ui/repair/KdCloudLocalPostProblemFrame.h"
#include "ui/repair/KeyAwareFrame.h"

#include <string>

namespace DuiLib {
class CLabelUI;
}

// The device and contact form of a repair report: the device ID from the
// adapter and the data of the local device file, with the required items
// that are still empty. "Next" checks them and opens the problem
// description; when that closes the whole chain, the form closes too.
class KdOnlineFixLocalPostFrame final : public KeyAwareFrame {
public:
    KdOnlineFixLocalPostFrame();

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdOnlineFixLocalPostFrame"; }
    void InitWindow() override;

    const std::string& DeviceId() const { return m_deviceId; }
    KdCloudLocalPostProblemFrame* ProblemDialog() const { return m_problem.Get(); }

    // Where the problem description opens: 800 x 500 after a click, at the
    // model's size after a key. The window then takes its skin's size, which
    // is the key's.
    static DialogGeometry ProblemGeometry(const std::string& model, bool byKey);

private:
    void ReadDeviceId();
    void LoadRecord();
    void Next();
    // The device information editor is not part of the program yet, so the
    // edit button changes nothing.
    void OpenDeviceEditor();

    DeviceInfo m_record;
    std::string m_deviceId;
    DeviceRecordCard m_card;
    DuiLib::CLabelUI* m_tips = nullptr;
    DuiLib::CLabelUI* m_warn = nullptr;
    DuiLib::CLabelUI* m_items = nullptr;
    DuiLib::CLabelUI* m_device = nullptr;
    DuiLib::CLabelUI* m_type = nullptr;
    DialogSlot<KdCloudLocalPostProblemFrame> m_problem;
};
