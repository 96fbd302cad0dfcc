#pragma once

#include "ui/framework/DialogSlot.h"
#include "ui/framework/KdFrameBase.h"

#include <string>

class KdCloudBindFrame;

namespace DuiLib {
class CEditUI;
class CLabelUI;
} // namespace DuiLib

// The administrator check before a further account is bound: the operator
// types the administrator's password; when the cloud accepts it the binding
// QR frame opens, and closing that closes this dialog with result 1. OK (F1)
// checks, Cancel (F7) closes with result 1.
//
// Openers construct it with the administrator's user name (ANSI) and run it
// modally, for example
//     DialogSlot<KdCloudBindValidation> slot;
//     slot.Run(opener, "KdCloudBindValidation", geometry, normal, adminUserName);
// (BindEntries::OpenBind does this when an administrator is set).
class KdCloudBindValidation final : public KdFrameBase {
public:
    explicit KdCloudBindValidation(std::string adminUserName);
    ~KdCloudBindValidation() override;

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdCloudBindValidation"; }
    void InitWindow() override;

    // The binding QR frame while it runs, else null.
    KdCloudBindFrame* BindFrame() const { return m_bindFrame.Get(); }

private:
    void OnOk();

    std::string m_adminUserName;
    DialogSlot<KdCloudBindFrame> m_bindFrame;
    DuiLib::CLabelUI* m_prompt = nullptr;
    DuiLib::CLabelUI* m_account = nullptr;
    DuiLib::CEditUI* m_password = nullptr;
    DuiLib::CLabelUI* m_warn = nullptr;
    DuiLib::CControlUI* m_ok = nullptr;
};
