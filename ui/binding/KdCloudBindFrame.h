#pragma once

#include "ui/framework/KdFrameBase.h"

class ClickGuard;

namespace DuiLib {
class CLabelUI;
} // namespace DuiLib

// The binding QR frame: the device number, the current verification code and
// its QR picture for a phone to scan, and the thirty minutes the code stays
// valid. Refresh (F1, at most once in two seconds) asks for a new code; Back
// (F7) closes with result 1.
//
// Openers create it without arguments and run it modally, for example
//     DialogSlot<KdCloudBindFrame> slot;
//     slot.Run(opener, "BindFrame", ModelProfile::For(model).dialogs.bind, normal);
// (BindEntries::OpenBind does this after looking up the administrator).
class KdCloudBindFrame final : public KdFrameBase {
public:
    static constexpr DuiLib::UINT kCountdownTimer = 1;
    static constexpr DuiLib::UINT kTickMs = 1000;
    static constexpr int kCodeLifeSeconds = 1800;
    // The module size handed to the QR library, in pixels.
    static constexpr int kQrModulePixels = 4;
    // The failure text's colour.
    static constexpr DuiLib::DWORD kFailureColour = 0xFFFF2D2D;

    KdCloudBindFrame();

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdCloudBindFrame"; }
    void InitWindow() override;

    // The seconds left before the shown code expires, shared by every copy of
    // this dialog for the life of the process.
    static int& Countdown();
    // The gate of the refresh press, shared the same way.
    static ClickGuard& RefreshGate();

protected:
    DuiLib::LRESULT OnTimer(DuiLib::UINT id, DuiLib::BOOL& bHandled) override;

private:
    // Asks for the device number and code, writes the QR picture and shows
    // it; the failure state when the adapter gives no usable values.
    void Refresh();
    void OnRefresh();
    void ShowFailure();
    void Tick();
    void SetText(DuiLib::CControlUI* control, const std::string& text);

    DuiLib::CLabelUI* m_first = nullptr;
    DuiLib::CLabelUI* m_second = nullptr;
    DuiLib::CLabelUI* m_deviceNo = nullptr;
    DuiLib::CLabelUI* m_code = nullptr;
    DuiLib::CLabelUI* m_time = nullptr;
    DuiLib::CLabelUI* m_image = nullptr;
};
