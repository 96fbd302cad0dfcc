#pragma once

#include "toolkit/WinDefs.h"
#include "ui/framework/ControlRouter.h"
#include "ui/framework/DialogSlot.h"
#include "ui/repair/KdCloudFixInfoFrame.h"
#include "ui/repair/KdOnlineFixLocalPostFrame.h"
#include "ui/repair/KdOnlineFixPostByCodeFrame.h"
#include "ui/repair/RepairRecordList.h"

#include <array>
#include <string>

class AdapterClient;
class UiSettings;

namespace DuiLib {
class CControlUI;
class CLabelUI;
class CPaintManagerUI;
struct TNotifyUI;
} // namespace DuiLib

// The repair page of the desktop main window: the two ways to report a
// problem (from the device, by QR code) and the repair records, eight to a
// line-numbered page, each line with a link to its details. The records are
// loaded when the page is shown and again after a report was made.
//
// Every control may be missing from the skin; what uses a missing control is
// skipped.
class RepairPage {
public:
    // Where the page's dialogs open from the main window's corner.
    static constexpr DialogGeometry kFormGeometry {0, 100, 800, 500};
    static constexpr DialogGeometry kCodeGeometry {100, 110, 600, 400};

    // Looks the page's controls up in `pm` once. `window` is the main window,
    // the opener of the page's dialogs.
    RepairPage(DuiLib::CPaintManagerUI& pm, DuiLib::HWND window, AdapterClient& client, UiSettings& settings);

    // Reads the device ID and shows the first page of records.
    void Refresh();

    // Handles an event of one of the page's controls. Returns true when the
    // event came from one of them.
    bool Notify(DuiLib::TNotifyUI& msg);

    const RepairRecordList& Records() const { return m_records; }
    KdOnlineFixLocalPostFrame* FormDialog() const { return m_form.Get(); }
    KdOnlineFixPostByCodeFrame* CodeDialog() const { return m_code.Get(); }
    KdCloudFixInfoFrame* DetailsDialog() const { return m_details.Get(); }

private:
    struct Line {
        DuiLib::CControlUI* item = nullptr;
        DuiLib::CControlUI* date = nullptr;
        DuiLib::CControlUI* code = nullptr;
        DuiLib::CControlUI* status = nullptr;
        DuiLib::CControlUI* handler = nullptr;
        DuiLib::CControlUI* look = nullptr;
    };

    void OpenForm();
    void OpenCode();
    void PreviousPage();
    void NextPage();
    void OpenDetails(std::size_t line);
    void ShowPage();
    void UpdateButtons();

    DuiLib::HWND m_window;
    AdapterClient& m_client;
    UiSettings& m_settings;
    std::string m_deviceId;
    RepairRecordList m_records;
    std::array<Line, RepairRecordList::kPageSize> m_lines {};
    DuiLib::CLabelUI* m_warn = nullptr;
    DuiLib::CControlUI* m_previous = nullptr;
    DuiLib::CControlUI* m_next = nullptr;
    ControlRouter m_router;
    DialogSlot<KdOnlineFixLocalPostFrame> m_form;
    DialogSlot<KdOnlineFixPostByCodeFrame> m_code;
    DialogSlot<KdCloudFixInfoFrame> m_details;
};
