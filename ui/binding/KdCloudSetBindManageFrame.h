#pragma once

#include "ui/framework/KdFrameBase.h"

class BindManageModel;

namespace DuiLib {
class CEditUI;
class CLabelUI;
} // namespace DuiLib

// Sets the device's administrator when none is set (an account and its
// password, skin "login"), or removes the current one (its password, skin
// "logout"). Confirm (F1) sends the request: success closes with result 1, a
// failure shows why; Cancel (F7) closes with result 1.
//
// The bind management dialog constructs it with the no-administrator flag and
// its model (which must outlive the dialog) and runs it modally:
//     DialogSlot<KdCloudSetBindManageFrame> slot;
//     slot.Run(opener, title, ModelProfile::For(model).dialogs.bindchild, normal, noAdmin, &model);
class KdCloudSetBindManageFrame final : public KdFrameBase {
public:
    KdCloudSetBindManageFrame(bool noAdmin, BindManageModel* model);

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdCloudSetBindManageFrame"; }
    void InitWindow() override;

protected:
    void Notify(DuiLib::TNotifyUI& msg) override;

private:
    void OnSetAdmin();
    void OnLogoutAdmin();
    void ShowOutcome(bool success);

    bool m_noAdmin;
    BindManageModel* m_model;
    DuiLib::CEditUI* m_newAccount = nullptr;
    DuiLib::CEditUI* m_newPassword = nullptr;
    DuiLib::CLabelUI* m_oldAccount = nullptr;
    DuiLib::CEditUI* m_oldPassword = nullptr;
    DuiLib::CLabelUI* m_warn = nullptr;
};
