#include "ui/repair/KeyAwareFrame.h"

#include "platform/qt/Desktop.h"
#include "ui/framework/UiSettings.h"

using namespace DuiLib;

LRESULT KeyAwareFrame::OnKeyUp(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled)
{
    // The action may run a modal dialog; the flag only tells how it started.
    m_actingOnKey = true;
    const LRESULT result = KdFrameBase::OnKeyUp(uMsg, wParam, lParam, bHandled);
    m_actingOnKey = false;
    return result;
}

void KeyAwareFrame::ShowMessage(const std::string& text, int captionRow)
{
    const bool english = m_settings->IsEnglish();
    Desktop().MessageBoxEx(m_pm.GetPaintWidget(), text, m_settings->Text(captionRow), IDesktop::MB_OK,
        english ? IDesktop::kLanguageEnglish : IDesktop::kLanguageChinese);
}
