#pragma once

#include "ui/framework/KdFrameBase.h"
#include "ui/settings/ClickGuard.h"

namespace DuiLib {
class CEditUI;
class CLabelUI;
} // namespace DuiLib

// Sets the cloud server address (an IP address or a domain name; empty for
// the adapter's default) and restarts the adapter. F1 stores, F7 returns.
class KdCloudSysFabrioFrame final : public KdFrameBase {
public:
    KdCloudSysFabrioFrame();

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdCloudSysFabrioFrame"; }
    void InitWindow() override;

    // The guard of the store button, shared by every copy of this dialog for
    // the life of the process.
    static ClickGuard& Guard();

private:
    void OnOk();

    DuiLib::CEditUI* m_edit = nullptr;
    DuiLib::CLabelUI* m_tip = nullptr;
};
