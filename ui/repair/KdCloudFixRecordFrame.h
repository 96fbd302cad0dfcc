/*
 * Declares the paged repair records dialog. The record list holds the pages and the paging
 * position, each Row holds the cells of one list line, and the button pointers are what
 * UpdateButtons enables. Every control pointer stays null when the skin lacks that control. The
 * details dialog lives in its own slot.
 */
#pragma once

#include "ui/framework/DialogSlot.h"
#include "ui/framework/KdFrameBase.h"
#include "ui/repair/KdCloudFixInfoFrame.h"
#include "ui/repair/RepairRecordList.h"

#include <array>
#include <memory>
#include <string>

namespace DuiLib {
class CControlUI;
class CListUI;
} // namespace DuiLib

// The repair records of the panel models, eight to a page (date, repair ID,
// status, handler), and the details of the selected one.
class KdCloudFixRecordFrame final : public KdFrameBase {
public:
    KdCloudFixRecordFrame();

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdCloudFixRecordFrame"; }
    void InitWindow() override;

    const RepairRecordList& Records() const { return *m_records; }
    KdCloudFixInfoFrame* DetailsDialog() const { return m_details.Get(); }

private:
    // The four cells of one list line; any of them is null when the skin lacks it.
    struct Row {
        DuiLib::CControlUI* date = nullptr;
        DuiLib::CControlUI* code = nullptr;
        DuiLib::CControlUI* status = nullptr;
        DuiLib::CControlUI* handler = nullptr;
    };

    void PreviousPage();
    void NextPage();
    void OpenDetails();
    void ShowPage();
    void UpdateButtons();

    // Empty when the device info request failed; then no page is requested.
    std::string m_deviceId;
    // Created in InitWindow, so Records may only be called after that.
    std::unique_ptr<RepairRecordList> m_records;
    // One Row for each line of a page.
    std::array<Row, RepairRecordList::kPageSize> m_rows {};
    DuiLib::CListUI* m_list = nullptr;
    DuiLib::CControlUI* m_previous = nullptr;
    DuiLib::CControlUI* m_next = nullptr;
    DuiLib::CControlUI* m_look = nullptr;
    DialogSlot<KdCloudFixInfoFrame> m_details;
};
