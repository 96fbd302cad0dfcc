#pragma once

#include "ui/framework/KdFrameBase.h"

#include <string>

namespace DuiLib {
class CControlUI;
}

// Shows the repair ID the service gave a report sent from the device.
class KdLocalPostResFrame final : public KdFrameBase {
public:
    explicit KdLocalPostResFrame(std::string repairId);

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdLocalPostResFrame"; }
    void InitWindow() override;

    const std::string& RepairId() const { return m_repairId; }

private:
    std::string m_repairId;
    DuiLib::CControlUI* m_rid = nullptr;
};
