#pragma once

#include "ui/binding/BindManageModel.h"
#include "ui/binding/KdCloudBindManageFrameSkin.h"
#include "ui/binding/KdCloudReleaseBindFrame.h"
#include "ui/binding/KdCloudSetBindManageFrame.h"
#include "ui/framework/DialogSlot.h"
#include "ui/framework/KdFrameBase.h"

#include <array>

namespace DuiLib {
class CButtonUI;
class CLabelUI;
class CListUI;
} // namespace DuiLib

// The accounts bound to the device, eight to a page, with the administrator
// and the number of cloud accounts; it sets or removes the administrator and
// releases accounts through dialogs of its own, and shows the page again
// after each. Keys of the panel models: F1/F2 previous/next page, F3
// administrator, F4 release the selected row, F5 refresh, F7 back, Up/Down
// move the selected row.
//
// Openers construct it without arguments and run it modally, for example
//     DialogSlot<KdCloudBindManageFrame> slot;
//     slot.Run(opener, "KdCloudBindManageFrame", ModelProfile::For(model).dialogs.bindmanage, normal);
// (BindEntries::OpenBindManage does this).
class KdCloudBindManageFrame final : public KdFrameBase {
public:
    KdCloudBindManageFrame();
    ~KdCloudBindManageFrame() override;

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdCloudBindManageFrame"; }
    void InitWindow() override;

    const BindManageModel& Model() const { return m_model; }
    // The child dialogs while they run, else null.
    KdCloudSetBindManageFrame* SetAdminDialog() const { return m_setAdmin.Get(); }
    KdCloudReleaseBindFrame* ReleaseDialog() const { return m_release.Get(); }

protected:
    void Notify(DuiLib::TNotifyUI& msg) override;
    DuiLib::LRESULT OnKeyDown(
        DuiLib::UINT uMsg, DuiLib::WPARAM wParam, DuiLib::LPARAM lParam, DuiLib::BOOL& bHandled) override;
    DuiLib::LRESULT OnKeyUp(
        DuiLib::UINT uMsg, DuiLib::WPARAM wParam, DuiLib::LPARAM lParam, DuiLib::BOOL& bHandled) override;

private:
    struct Row {
        std::array<DuiLib::CLabelUI*, 5> labels {};
        DuiLib::CButtonUI* operate = nullptr;
    };

    void ShowPage();
    void UpdateButtons();
    void OnPrevPage();
    void OnNextPage();
    void OnRefresh();
    void OnSetAdmin();
    void OnReleaseSelected();
    void Release(int row);
    void MoveSelection(int step);
    void FocusFirstKey();
    void SetText(DuiLib::CControlUI* control, const std::string& text);

    BindManageModel m_model;
    DialogSlot<KdCloudSetBindManageFrame> m_setAdmin;
    DialogSlot<KdCloudReleaseBindFrame> m_release;
    std::array<Row, BindManageDialog::kRows> m_rows {};
    DuiLib::CButtonUI* m_prev = nullptr;
    DuiLib::CButtonUI* m_next = nullptr;
    DuiLib::CListUI* m_list = nullptr;
    DuiLib::CButtonUI* m_setManager = nullptr;
    DuiLib::CButtonUI* m_releaseButton = nullptr;
    DuiLib::CLabelUI* m_accountTip = nullptr;
    DuiLib::CLabelUI* m_tip = nullptr;
    DuiLib::CLabelUI* m_adminName = nullptr;
    DuiLib::CLabelUI* m_accountNum = nullptr;
};
