#pragma once

#include "ui/framework/KdFrameBase.h"
#include "ui/settings/ClickGuard.h"

namespace DuiLib {
class CEditUI;
class CLabelUI;
} // namespace DuiLib

// Sets the adapter's data sampling period (20 ms to 1 hour) and restarts the
// adapter so that it takes effect. F1 stores, F7 returns.
class KdCloudSysDataSamleFrame final : public KdFrameBase {
public:
    KdCloudSysDataSamleFrame();

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdCloudSysDataSamleFrame"; }
    void InitWindow() override;

    // The guard of the store button, shared by every copy of this dialog for
    // the life of the process.
    static ClickGuard& Guard();

private:
    void OnOk();
    void FilterPeriodText();

    DuiLib::CEditUI* m_edit = nullptr;
    DuiLib::CLabelUI* m_tip = nullptr;
};
