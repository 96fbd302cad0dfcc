#pragma once

#include "ui/framework/KdFrameBase.h"
#include "ui/main/PopupMessage.h"

namespace DuiLib {
class CButtonUI;
class CLabelUI;
} // namespace DuiLib

// The message popup: one notice from the cloud (or a finished download) in
// the interface language, a "Go to" button that opens the notice's web link,
// and a close button. It closes itself after kLifetimeMs.
//
// On the keypad models F6 is "Go to" (only when the notice has a link) and
// F7 closes. Every way of closing gives the result 1.
class KdAdFrame final : public KdFrameBase {
public:
    static constexpr DuiLib::UINT kCloseTimer = 1;
    static constexpr DuiLib::UINT kLifetimeMs = 15000;

    explicit KdAdFrame(PopupMessage message);

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdAdFrame"; }

    const PopupMessage& Message() const { return m_message; }

protected:
    void InitWindow() override;
    DuiLib::LRESULT OnTimer(DuiLib::UINT id, DuiLib::BOOL& bHandled) override;

private:
    // Opens the notice's link with the desktop's browser; nothing without one.
    void OpenLink();

    PopupMessage m_message;
    DuiLib::CButtonUI* m_close = nullptr;
    DuiLib::CButtonUI* m_check = nullptr;
    DuiLib::CLabelUI* m_text = nullptr;
    DuiLib::CLabelUI* m_title = nullptr;
};
