#pragma once

#include "ui/framework/KdFrameBase.h"

#include <string>

// A window whose buttons act a little differently when a function key
// presses them than when they are clicked (the repair dialogs open their
// children at other sizes and with other titles then).
class KeyAwareFrame : public KdFrameBase {
public:
    using KdFrameBase::KdFrameBase;

protected:
    // True while the action of a released function key runs.
    bool ActingOnKey() const { return m_actingOnKey; }

    DuiLib::LRESULT OnKeyUp(
        DuiLib::UINT uMsg, DuiLib::WPARAM wParam, DuiLib::LPARAM lParam, DuiLib::BOOL& bHandled) override;

    // Shows `text` in a message box over this window with the caption of
    // text row `captionRow`, in the operator's language.
    void ShowMessage(const std::string& text, int captionRow);

private:
    bool m_actingOnKey = false;
};
