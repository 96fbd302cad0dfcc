/*
 * Shows one page of bound accounts with the administrator and the cloud account count, and opens
 * the set-administrator and release dialogs over the shared BindManageModel. ShowPage reloads the
 * page from the adapter on opening, paging and refresh, and after a child dialog's Run tests true.
 * UpdateButtons then sets the paging keys and, on panel models, the release key from the page
 * count and the list selection. Desktop skins release through a button per row, panel skins
 * through the selected item and F4.
 */
#include "ui/binding/KdCloudBindManageFrame.h"

#include "toolkit/CButtonUI.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/CListUI.h"
#include "toolkit/UIInterfaces.h"
#include "ui/binding/BindText.h"
#include "ui/framework/ModelProfile.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"

#include <algorithm>
#include <charconv>
#include <string_view>

using namespace DuiLib;
using namespace BindManageDialog;

namespace {

// The order matches labels[field] here and the texts array in ShowPage: type, account, name,
// phone, permission.
constexpr const char* kRowPrefixes[] = {RowType, RowAccount, RowName, RowPhone, RowPermission};

// Returns the row number of an "Operate_" button's name, or -1.
int OperateRow(std::string_view name)
{
    // For example, the prefix followed by "3" gives 3. Nothing after the prefix, or "3x", gives
    // -1, because from_chars must consume every character.
    const std::string_view prefix(RowOperate);
    if (name.substr(0, prefix.size()) != prefix) {
        return -1;
    }
    int row = -1;
    const std::string_view digits = name.substr(prefix.size());
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), row);
    return error == std::errc() && end == digits.data() + digits.size() ? row : -1;
}

} // namespace

// m_model can use m_client and m_settings because C++ builds the base before the members.
KdCloudBindManageFrame::KdCloudBindManageFrame()
    : KdFrameBase("bindmanage", SkinVariants::All)
    , m_model(*m_client, !m_settings->IsEnglish())
{
}

KdCloudBindManageFrame::~KdCloudBindManageFrame() = default;

void KdCloudBindManageFrame::InitWindow()
{
    using C = ControlBinding<KdCloudBindManageFrame>;
    static constexpr C kControls[] = {
        C(BtnPrePage)
            .Into<&KdCloudBindManageFrame::m_prev>()
            .Key(VK_F1)
            .OnClick(&KdCloudBindManageFrame::OnPrevPage),
        C(BtnNextPage)
            .Into<&KdCloudBindManageFrame::m_next>()
            .Key(VK_F2)
            .OnClick(&KdCloudBindManageFrame::OnNextPage),
        C(BtnSetManager)
            .Into<&KdCloudBindManageFrame::m_setManager>()
            .Key(VK_F3)
            .OnClick(&KdCloudBindManageFrame::OnSetAdmin),
        C(BtnRelease)
            .Into<&KdCloudBindManageFrame::m_releaseButton>()
            .Key(VK_F4)
            .OnClick(&KdCloudBindManageFrame::OnReleaseSelected),
        C(BtnRefresh).Key(VK_F5).OnClick(&KdCloudBindManageFrame::OnRefresh),
        C(BtnBack).Key(VK_F7).OnClickBack(),
        C(ListBind).Into<&KdCloudBindManageFrame::m_list>(),
        C(LabelAccountTip).Into<&KdCloudBindManageFrame::m_accountTip>(),
        C(LabTip).Into<&KdCloudBindManageFrame::m_tip>(),
        C(LabelAdminName).Into<&KdCloudBindManageFrame::m_adminName>(),
        C(LabelAccountNum).Into<&KdCloudBindManageFrame::m_accountNum>(),
    };
    BindControls(kControls);
    // Each row's labels are found by a prefix plus the row number, so row 2 uses each prefix
    // followed by "2".
    for (int i = 0; i < kRows; ++i) {
        const std::string number = std::to_string(i);
        for (size_t field = 0; field < std::size(kRowPrefixes); ++field) {
            m_rows[i].labels[field] = Find<CLabelUI>((kRowPrefixes[field] + number).c_str());
        }
        // Per-row release buttons are looked up only on desktop skins.
        if (m_settings->IsNormal()) {
            m_rows[i].operate = Find<CButtonUI>((RowOperate + number).c_str());
        }
    }
    if (m_tip != nullptr) {
        m_tip->SetMultiLine(true);
    }
    if (m_list != nullptr) {
        m_list->SetVisible(true);
        // Selecting the first item gives the panel's F4 release a row from the start.
        m_list->SelectItem(0);
    }
    // ShowPage must come first, since the button states depend on the page count and the accounts
    // it loads.
    ShowPage();
    UpdateButtons();
}

void KdCloudBindManageFrame::ShowPage()
{
    // The administrator label is cleared only when the previous load found an administrator;
    // otherwise the skin's text stays.
    if (m_model.HasAdmin()) {
        SetText(m_adminName, "");
    }
    SetText(m_accountNum, "");
    for (const Row& row : m_rows) {
        for (CLabelUI* label : row.labels) {
            SetText(label, "");
        }
        SetText(row.operate, "");
    }
    const bool english = m_settings->IsEnglish();
    // LoadPage clears the accounts first, so on failure the rows stay blank and the set-manager
    // button keeps its earlier text.
    if (!m_model.LoadPage(m_model.Page())) {
        SetText(m_accountTip,
            m_model.FailureText(TextRow::KdCloudInfoFailed, TextRow::KdCloudInfoFailed, english));
        return;
    }
    SetText(m_accountTip, "");
    const std::vector<BindAccountRecord>& accounts = m_model.Accounts();
    // At most as many accounts fill as there are rows; any rows past the last account stay blank.
    for (size_t i = 0; i < accounts.size() && i < m_rows.size(); ++i) {
        const BindAccountRecord& record = accounts[i];
        const std::string* texts[]
            = {&record.accountType, &record.username, &record.names, &record.phone, &record.usertype};
        for (size_t field = 0; field < std::size(texts); ++field) {
            SetText(m_rows[i].labels[field], *texts[field]);
        }
        SetText(m_rows[i].operate, BindTextOf(BindText::Unbind, english));
    }
    if (m_model.HasAdmin()) {
        SetText(m_adminName, m_model.Admin().username);
        SetText(m_setManager, BindTextOf(BindText::LogoutAdmin, english));
    } else {
        SetText(m_setManager, BindTextOf(BindText::LoginAdmin, english));
    }
    SetText(m_accountNum, std::to_string(m_model.CloudAccounts()));
}

void KdCloudBindManageFrame::UpdateButtons()
{
    // Held as int64 so that page + 1 cannot overflow. On page 2 of 3 both keys are enabled; on
    // page 3 of 3 Next is disabled.
    const int64_t page = m_model.Page();
    if (m_prev != nullptr) {
        m_prev->SetEnabled(page != 1);
    }
    if (m_next != nullptr) {
        m_next->SetEnabled(page + 1 <= m_model.PageCount());
    }
    if (m_releaseButton != nullptr && m_settings->IsPanel()) {
        const int selected = m_list != nullptr ? m_list->GetCurSel() : -1;
        // Enabled only on a selected row that holds an account. With 5 accounts, selecting row 6
        // disables it.
        m_releaseButton->SetEnabled(selected >= 0 && selected < static_cast<int>(m_model.Accounts().size()));
    }
}

void KdCloudBindManageFrame::Notify(TNotifyUI& msg)
{
    const int operateRow
        = msg.sType == "click" && msg.pSender != nullptr ? OperateRow(msg.pSender->GetName()) : -1;
    // The sender must be that row's own bound button, so a control with a matching name that is
    // not bound passes to the base.
    if (operateRow >= 0 && operateRow < kRows && msg.pSender == m_rows[operateRow].operate) {
        Release(operateRow);
    } else {
        KdFrameBase::Notify(msg);
    }
    // After any click or selection, including those the base handled, the buttons follow the
    // possibly reloaded page.
    if (msg.sType == "click" || msg.sType == "itemselect") {
        UpdateButtons();
    }
}

LRESULT KdCloudBindManageFrame::OnKeyDown(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    // Up and Down are taken before the base handler sees them.
    if (wParam == VK_UP || wParam == VK_DOWN) {
        MoveSelection(wParam == VK_UP ? -1 : 1);
        UpdateButtons();
        bHandled = TRUE;
        return 0;
    }
    return KdFrameBase::OnKeyDown(uMsg, wParam, lParam, bHandled);
}

LRESULT KdCloudBindManageFrame::OnKeyUp(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    const LRESULT result = KdFrameBase::OnKeyUp(uMsg, wParam, lParam, bHandled);
    // Only keys the base handled refresh the button states.
    if (bHandled) {
        UpdateButtons();
    }
    return result;
}

void KdCloudBindManageFrame::MoveSelection(int step)
{
    if (m_list == nullptr) {
        return;
    }
    const int current = m_list->GetCurSel();
    // Clamped to the page's rows, whether or not they hold accounts. No selection (-1) plus 1
    // gives 0, 0 minus 1 stays 0, and 7 plus 1 stays 7. UpdateButtons then disables release on an
    // empty row.
    const int target = std::clamp(current + step, 0, BindManageModel::kPageSize - 1);
    m_list->SelectItem(target);
}

void KdCloudBindManageFrame::OnPrevPage()
{
    if (m_model.Page() > 1) {
        m_model.SetPage(m_model.Page() - 1);
        ShowPage();
    }
}

void KdCloudBindManageFrame::OnNextPage()
{
    // A page left past the last by a release goes no further.
    if (m_model.Page() < m_model.PageCount()) {
        m_model.SetPage(m_model.Page() + 1);
        ShowPage();
    }
}

void KdCloudBindManageFrame::OnRefresh()
{
    ShowPage();
}

void KdCloudBindManageFrame::OnSetAdmin()
{
    // A fresh lookup opens the child in set or remove mode to match the adapter's current
    // administrator.
    m_model.LoadAdmin();
    const bool noAdmin = !m_model.HasAdmin();
    const std::string title = m_settings->IsNormal()
        ? BindTextOf(BindText::SetAdminTitle, m_settings->IsEnglish())
        : std::string("KdCloudSetBindManageFrame");
    const ModelProfile& profile = ModelProfile::For(m_settings->Model());
    // The child receives the model by pointer and works on it directly.
    if (m_setAdmin.Run(
            m_hWnd, title.c_str(), profile.dialogs.bindchild, m_settings->IsNormal(), noAdmin, &m_model)) {
        ShowPage();
    }
    FocusFirstKey();
}

void KdCloudBindManageFrame::OnReleaseSelected()
{
    // A press while the button is disabled does nothing.
    if (m_releaseButton != nullptr && !m_releaseButton->IsEnabled()) {
        return;
    }
    Release(m_list != nullptr ? m_list->GetCurSel() : -1);
    FocusFirstKey();
}

void KdCloudBindManageFrame::Release(int row)
{
    // Unbind authorises with the model's administrator, so it is refreshed first. LoadAdmin leaves
    // the accounts untouched, so the row still indexes the shown page.
    m_model.LoadAdmin();
    const bool noAdmin = !m_model.HasAdmin();
    // Returns when there is no selection or no list (-1), when the row holds no account, or while
    // a release dialog already runs.
    if (m_release.IsOpen() || row < 0 || row >= static_cast<int>(m_model.Accounts().size())) {
        return;
    }
    m_model.SelectForRelease(m_model.Accounts()[row]);
    const std::string title = m_settings->IsNormal()
        ? BindTextOf(BindText::ReleaseTitle, m_settings->IsEnglish())
        : std::string("KdCloudReleaseBindFrame");
    const ModelProfile& profile = ModelProfile::For(m_settings->Model());
    if (m_release.Run(
            m_hWnd, title.c_str(), profile.dialogs.bindchild, m_settings->IsNormal(), noAdmin, &m_model)) {
        ShowPage();
    }
}

void KdCloudBindManageFrame::FocusFirstKey()
{
    // Only panel models move the focus back to the F1 button.
    if (m_prev != nullptr && m_settings->IsPanel()) {
        m_prev->SetFocus();
    }
}

void KdCloudBindManageFrame::SetText(CControlUI* control, const std::string& text)
{
    // Controls the skin lacks stay null and are skipped.
    if (control != nullptr) {
        control->SetText(text);
    }
}
