#pragma once

#include "ui/framework/KdFrameBase.h"
#include "ui/remote/SupportListener.h"

#include <optional>

class ClickGuard;
class KdZmqReceive;
struct SupportNotice;

namespace DuiLib {
class CLabelUI;
} // namespace DuiLib

// The remote-support dialog: the support code and password with which a
// technician connects through the adapter's remote-support plug-in, and the
// plug-in's state. Btn_ORefresh (F1) asks for a new password, which arrives
// with the plug-in's next pushed update; Btn_DisConnect (F2) ends the
// support connection; Btn_OReturn (F7) closes with result 1.
//
// The dialog listens to the plug-in's pushed updates while it is open (under
// its class name); they reach the window thread as kSupportUpdateMessage.
// When the service cannot be asked or told, Lab_OProblem says so.
class KdCloudOrayFrame final : public KdFrameBase {
public:
    static constexpr const char* kListenerKey = "KdCloudOrayFrame";
    // A pushed update: a SupportNotice as owned payload.
    static constexpr DuiLib::UINT kSupportUpdateMessage = DuiLib::WM_USER + 104; // 1128

    explicit KdCloudOrayFrame(KdZmqReceive& receiver);
    KdCloudOrayFrame();

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdCloudOrayFrame"; }
    void InitWindow() override;
    DuiLib::LRESULT HandleMessage(DuiLib::UINT uMsg, DuiLib::WPARAM wParam, DuiLib::LPARAM lParam) override;

    // The gate of the new-password button, shared by every copy of the
    // dialog: a press within two seconds of the previous one does nothing.
    static ClickGuard& PasswordGate();

private:
    // Shows the code without its first character (the service's own mark),
    // the password and the state; empty values and unknown states leave what
    // is shown.
    void ShowSupport(const SupportNotice& notice);
    void NewPassword();
    void EndSupport();
    void ShowProblem(const char* english, const char* chinese);

    KdZmqReceive& m_receiver;
    std::optional<SupportListener> m_listener;
    DuiLib::CLabelUI* m_code = nullptr;
    DuiLib::CLabelUI* m_password = nullptr;
    DuiLib::CLabelUI* m_status = nullptr;
    DuiLib::CLabelUI* m_problem = nullptr;
};
