#pragma once

#include "ui/framework/KdFrameBase.h"

#include <string>

namespace DuiLib {
class CButtonUI;
class CLabelUI;
} // namespace DuiLib

// The drive switch of the panel models: switches the cloud drive on or off
// (F1) and pauses or restarts its automatic synchronisation (F2); F7
// returns. A failed request changes nothing and says so.
class KdSetKdDriveFrame final : public KdFrameBase {
public:
    KdSetKdDriveFrame();

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdSetKdDriveFrame"; }
    void InitWindow() override;

    // What the dialog holds, for checks.
    bool DriveEnabled() const { return m_enabled; }
    bool AutoSyncRunning() const { return m_autoSyncRunning; }

private:
    void OnEnable();
    void OnPause();
    void ShowDriveState();
    void ShowTip(int row, bool success);

    bool m_enabled = false;
    bool m_autoSyncRunning = false;
    std::string m_type;

    DuiLib::CLabelUI* m_cloud = nullptr;
    DuiLib::CLabelUI* m_tip = nullptr;
    DuiLib::CButtonUI* m_enable = nullptr;
    DuiLib::CButtonUI* m_pause = nullptr;
};
