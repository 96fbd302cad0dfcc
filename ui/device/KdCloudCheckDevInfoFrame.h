#pragma once

#include "ui/device/KdCloudDevInfoFrame.h"
#include "ui/framework/DialogSlot.h"
#include "ui/framework/KdFrameBase.h"

#include <vector>

namespace DuiLib {
class CButtonUI;
class CLabelUI;
} // namespace DuiLib

// The device information view of the panel models: the device id from the
// adapter, the local device record, and the required items still empty.
// btn_edit or F1 opens the edit dialog over the view and shows the record
// again when it closes; btn_back or F7 returns.
class KdCloudCheckDevInfoFrame final : public KdFrameBase {
public:
    KdCloudCheckDevInfoFrame();

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdCloudCheckDevInfoFrame"; }
    void InitWindow() override;

    // The open edit dialog, or null (tests look into it).
    KdCloudDevInfoFrame* EditDialog() const { return m_edit.Get(); }

private:
    struct Field {
        DuiLib::CLabelUI* label;
        std::string DeviceInfo::*text;
    };

    void LoadView();
    void OpenEdit();

    std::vector<Field> m_fields;
    DuiLib::CButtonUI* m_editButton = nullptr;
    DuiLib::CLabelUI* m_deviceId = nullptr;
    DuiLib::CLabelUI* m_items = nullptr;
    DuiLib::CLabelUI* m_warning = nullptr;
    DialogSlot<KdCloudDevInfoFrame> m_edit;
};
