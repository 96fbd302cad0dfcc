/*
 * Pages through the device's repair records. InitWindow binds the controls, collects each line's
 * cells, reads the device ID once and creates the record list, whose callback asks the adapter for
 * one page at a time. It then loads and shows the first page. The page buttons move the list and
 * redraw it, UpdateButtons enables the buttons from the list's position and the selection, and
 * OpenDetails runs the details dialog for the selected record.
 */
#include "ui/repair/KdCloudFixRecordFrame.h"

#include "link/AdapterClient.h"
#include "toolkit/CListUI.h"
#include "ui/framework/ModelProfile.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"
#include "ui/repair/KdCloudFixRecordFrameSkin.h"

using namespace DuiLib;

KdCloudFixRecordFrame::KdCloudFixRecordFrame()
    : KdFrameBase("onlinefixRecord", SkinVariants::PanelOnly)
{
}

void KdCloudFixRecordFrame::InitWindow()
{
    using namespace RepairRecords;
    using F = KdCloudFixRecordFrame;
    using C = ControlBinding<F>;
    static constexpr C kControls[] = {
        C(ListFix).Into<&F::m_list>().OnItemSelect(&F::UpdateButtons),
        C(BtnPrePage).Into<&F::m_previous>().Key(VK_F1).OnClick(&F::PreviousPage),
        C(BtnNextPage).Into<&F::m_next>().Key(VK_F2).OnClick(&F::NextPage),
        C(BtnLook).Into<&F::m_look>().Key(VK_F3).OnClick(&F::OpenDetails),
        C(BtnBack).Key(VK_F7).OnClickBack(),
    };
    BindControls(kControls);
    // Line i's cells are named prefix plus i, for example FixDate + "0" for the first date.
    for (int i = 0; i < kLines; ++i) {
        const std::string line = std::to_string(i);
        m_rows[static_cast<std::size_t>(i)]
            = {Find<CControlUI>((FixDate + line).c_str()), Find<CControlUI>((FixCode + line).c_str()),
                Find<CControlUI>((FixStatus + line).c_str()), Find<CControlUI>((FixName + line).c_str())};
    }
    // The device is asked for once; without it no page is asked for.
    m_deviceId = m_client->CLIENT_REQ_DEVICEINFOLOCAL() ? m_client->uuid() : std::string();
    // The callback captures this; the list belongs to the frame, so it never outlives the frame.
    m_records = std::make_unique<RepairRecordList>(m_settings->IsEnglish(), [this](int page) {
        // With no device ID the list receives an empty answer and the adapter is not asked.
        return m_deviceId.empty()
            ? std::string()
            : m_client->CLIENT_REQ_REPIRELIST(page, RepairRecordList::kPageSize, m_deviceId);
    });
    m_records->LoadFirst();
    ShowPage();
    UpdateButtons();
    // Up and Down then choose the record F3 shows.
    if (m_list != nullptr) {
        m_pm.SetFocus(m_list);
    }
}

void KdCloudFixRecordFrame::PreviousPage()
{
    // Previous returns true only when the page changed; the buttons are brought up to date either
    // way.
    if (m_records->Previous()) {
        ShowPage();
    }
    UpdateButtons();
}

void KdCloudFixRecordFrame::NextPage()
{
    if (m_records->Next()) {
        ShowPage();
    }
    UpdateButtons();
}

void KdCloudFixRecordFrame::ShowPage()
{
    const std::vector<RepairRecord>& page = m_records->Page();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Row& row = m_rows[i];
        // Lines past the end of a short page show an empty record, which clears the previous
        // page's text.
        const RepairRecord shown = i < page.size() ? page[i] : RepairRecord {};
        const std::pair<CControlUI*, const std::string*> cells[] = {{row.date, &shown.date},
            {row.code, &shown.repairId}, {row.status, &shown.status}, {row.handler, &shown.handler}};
        for (const auto& [cell, text] : cells) {
            if (cell != nullptr) {
                cell->SetText(*text);
            }
        }
    }
    if (m_list != nullptr) {
        // Each newly shown page starts with its first line selected.
        m_list->SelectItem(0);
    }
}

void KdCloudFixRecordFrame::UpdateButtons()
{
    if (m_previous != nullptr) {
        m_previous->SetEnabled(m_records->CanPrevious());
    }
    if (m_next != nullptr) {
        m_next->SetEnabled(m_records->CanNext());
    }
    if (m_look != nullptr) {
        // No selection reads as a very large row.
        const auto selected = static_cast<unsigned>(m_list != nullptr ? m_list->GetCurSel() : -1);
        // Look is also disabled when the selection is a row past the page's records, such as row 5
        // on a page of three.
        m_look->SetEnabled(selected < m_records->Page().size());
    }
}

void KdCloudFixRecordFrame::OpenDetails()
{
    const auto selected = static_cast<unsigned>(m_list != nullptr ? m_list->GetCurSel() : -1);
    if (selected >= m_records->Page().size()) {
        return;
    }
    // A copy of the record is taken; the callback hands it to the dialog through SetRecord before
    // its window exists.
    const RepairRecord record = m_records->Page()[selected];
    // The title comes from the settings' texts, and the size and position from the model's
    // profile.
    const std::string title = m_settings->Text(TextRow::RepairInformation);
    m_details.RunPrepared(m_hWnd, title.c_str(), ModelProfile::For(m_settings->Model()).dialogs.repair_info,
        m_settings->IsNormal(), [&record](KdCloudFixInfoFrame& dialog) { dialog.SetRecord(record); });
}
