#pragma once

#include "ui/framework/KdFrameBase.h"
#include "ui/repair/RepairRecord.h"

namespace DuiLib {
class CControlUI;
}

// The details of one repair record.
class KdCloudFixInfoFrame final : public KdFrameBase {
public:
    KdCloudFixInfoFrame();

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdCloudFixInfoFrame"; }
    void InitWindow() override;

    // The record shown; given before the window is created.
    void SetRecord(const RepairRecord& record) { m_record = record; }
    const RepairRecord& Record() const { return m_record; }

private:
    RepairRecord m_record;
    DuiLib::CControlUI* m_date = nullptr;
    DuiLib::CControlUI* m_repairId = nullptr;
    DuiLib::CControlUI* m_state = nullptr;
    DuiLib::CControlUI* m_handler = nullptr;
    DuiLib::CControlUI* m_problem = nullptr;
};
