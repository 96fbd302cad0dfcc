#pragma once

#include "ui/framework/KdFrameBase.h"

class BindManageModel;

namespace DuiLib {
class CEditUI;
class CLabelUI;
} // namespace DuiLib

// Releases the account the model has selected for release. With an
// administrator set the administrator's password is asked; without one no
// password is asked. Confirm (F1) sends the request: success closes with
// result 1, a failure shows why; Cancel (F7) closes with result 1.
//
// The bind management dialog constructs it with the no-administrator flag and
// its model (which must outlive the dialog) and runs it modally:
//     DialogSlot<KdCloudReleaseBindFrame> slot;
//     slot.Run(opener, title, ModelProfile::For(model).dialogs.bindchild, normal, noAdmin, &model);
class KdCloudReleaseBindFrame final : public KdFrameBase {
public:
    KdCloudReleaseBindFrame(bool noAdmin, BindManageModel* model);

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdCloudReleaseBindFrame"; }
    void InitWindow() override;

private:
    void OnOk();

    bool m_noAdmin;
    BindManageModel* m_model;
    DuiLib::CLabelUI* m_account = nullptr;
    DuiLib::CLabelUI* m_phone = nullptr;
    DuiLib::CLabelUI* m_name = nullptr;
    DuiLib::CLabelUI* m_company = nullptr;
    DuiLib::CEditUI* m_password = nullptr;
    DuiLib::CLabelUI* m_passwordTip = nullptr;
    DuiLib::CLabelUI* m_warn = nullptr;
    DuiLib::CControlUI* m_ok = nullptr;
};
