/*
 * Drives the repair tab of the main window. The constructor binds the buttons and finds the eight
 * list lines by name. Refresh reads the device ID and loads the first page of records through a
 * loader that asks the adapter for one page. Clicks on a line's details link are caught here by
 * name before the router handles the other buttons. The page opens the form, the QR code and
 * record details as dialogs over the main window.
 */
#include "ui/repair/RepairPage.h"

#include "link/AdapterClient.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/CPaintManagerUI.h"
#include "ui/framework/FindControl.h"
#include "ui/framework/ModelProfile.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"
#include "ui/repair/RepairChecks.h"
#include "ui/repair/RepairPageSkin.h"

#include <charconv>
#include <cstring>

using namespace DuiLib;

RepairPage::RepairPage(CPaintManagerUI& pm, HWND window, AdapterClient& client, UiSettings& settings)
    : m_window(window)
    , m_client(client)
    , m_settings(settings)
    , m_records(settings.IsEnglish(), [this](int page) {
        return m_deviceId.empty()
            ? std::string()
            : m_client.CLIENT_REQ_REPIRELIST(page, RepairRecordList::kPageSize, m_deviceId);
    })
{
    using namespace RepairTab;
    using P = RepairPage;
    using C = ControlBinding<P>;
    static constexpr C kControls[] = {
        C(LabWarn).Into<&P::m_warn>(),
        C(BtnPrePage).Into<&P::m_previous>().OnClick(&P::PreviousPage),
        C(BtnNextPage).Into<&P::m_next>().OnClick(&P::NextPage),
        C(BtnPost).OnClick(&P::OpenForm),
        C(BtnPostCode).OnClick(&P::OpenCode),
    };
    // The first four controls are given member slots and click handlers; the null argument is
    // passed as it stands.
    m_router.Bind(*this, pm, kControls, nullptr);
    for (int i = 0; i < kLines; ++i) {
        const std::string n = std::to_string(i);
        m_lines[static_cast<std::size_t>(i)] = {FindControl<CControlUI>(pm, (FixItem + n).c_str()),
            FindControl<CControlUI>(pm, (FixDate + n).c_str()),
            FindControl<CControlUI>(pm, (FixCode + n).c_str()),
            FindControl<CControlUI>(pm, (FixStatus + n).c_str()),
            FindControl<CControlUI>(pm, (FixName + n).c_str()),
            FindControl<CControlUI>(pm, (FixLook + n).c_str())};
    }
}

void RepairPage::Refresh()
{
    // The ID must be read before LoadFirst, since the loader uses it to ask for the first page.
    const bool answered = m_client.CLIENT_REQ_DEVICEINFOLOCAL();
    m_deviceId = answered ? m_client.uuid() : std::string();
    if (m_warn != nullptr) {
        m_warn->SetText(answered ? std::string() : RepairChecks::DeviceIdWarning(m_settings.IsEnglish()));
    }
    m_records.LoadFirst();
    ShowPage();
    UpdateButtons();
}

bool RepairPage::Notify(TNotifyUI& msg)
{
    if (msg.sType == "click" && msg.pSender != nullptr) {
        const std::string name = msg.pSender->GetName();
        const std::size_t prefix = std::strlen(RepairTab::FixLook);
        if (name.compare(0, prefix, RepairTab::FixLook) == 0) {
            std::size_t line = 0;
            const auto [end, error] = std::from_chars(name.data() + prefix, name.data() + name.size(), line);
            if (error == std::errc() && end == name.data() + name.size()) {
                OpenDetails(line);
                return true;
            }
        }
    }
    return m_router.Notify(msg);
}

void RepairPage::OpenForm()
{
    const std::string title = m_settings.Text(TextRow::SendOnDevice);
    // Only a form that returns true reloads the list. The QR code window does not, since its
    // result is ignored.
    if (m_form.Run(m_window, title.c_str(), kFormGeometry, true)) {
        // A report sent from the form is the newest record.
        Refresh();
    }
}

void RepairPage::OpenCode()
{
    const std::string title = m_settings.Text(TextRow::SendByQrCode);
    m_code.Run(m_window, title.c_str(), kCodeGeometry, true);
}

void RepairPage::PreviousPage()
{
    // The buttons are updated even when the move fails, so their enabled state follows the list.
    if (m_records.Previous()) {
        ShowPage();
    }
    UpdateButtons();
}

void RepairPage::NextPage()
{
    if (m_records.Next()) {
        ShowPage();
    }
    UpdateButtons();
}

void RepairPage::OpenDetails(std::size_t line)
{
    // A link on a line with no record is hidden, and this check also covers a line number past the
    // page.
    if (line >= m_records.Page().size()) {
        return;
    }
    const RepairRecord record = m_records.Page()[line];
    const std::string title = m_settings.Text(TextRow::RepairInformation);
    // The callback gets the dialog and sets the record before the dialog shows.
    m_details.RunPrepared(m_window, title.c_str(), ModelProfile::For(m_settings.Model()).dialogs.repair_info,
        true, [&record](KdCloudFixInfoFrame& dialog) { dialog.SetRecord(record); });
}

void RepairPage::ShowPage()
{
    const std::vector<RepairRecord>& page = m_records.Page();
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        // A line past the end of the page gets an empty record, which clears what an earlier page
        // left there. The item cell is not written.
        const RepairRecord shown = i < page.size() ? page[i] : RepairRecord {};
        const std::pair<CControlUI*, const std::string*> cells[] = {{line.date, &shown.date},
            {line.code, &shown.repairId}, {line.status, &shown.status}, {line.handler, &shown.handler}};
        for (const auto& [cell, text] : cells) {
            if (cell != nullptr) {
                cell->SetText(*text);
            }
        }
        // A line without a record has no details to look at.
        if (line.look != nullptr) {
            line.look->SetVisible(i < page.size());
        }
    }
}

void RepairPage::UpdateButtons()
{
    if (m_previous != nullptr) {
        m_previous->SetEnabled(m_records.CanPrevious());
    }
    if (m_next != nullptr) {
        m_next->SetEnabled(m_records.CanNext());
    }
}
