#pragma once

#include "ui/framework/KdFrameBase.h"

namespace DuiLib {
class CLabelUI;
}

// Locks (F1) or unlocks (F2) the installed version by creating or deleting
// the version-lock marker file; F7 returns.
class KdCloudSetLockFrame final : public KdFrameBase {
public:
    KdCloudSetLockFrame();

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdCloudSetLockFrame"; }
    void InitWindow() override;

private:
    void OnLock();
    void OnUnlock();

    DuiLib::CLabelUI* m_tip = nullptr;
};
