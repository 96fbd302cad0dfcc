/*
 * A pop-up that shows one message and closes itself after kLifetimeMs. InitWindow starts the close
 * timer, binds the controls and fills in their texts. OnTimer closes the window when that timer
 * fires, and the check button hands the message's link to Desktop. On panel models F7 closes the
 * window, and F6 opens the link only when the message has one.
 */
#include "ui/main/KdAdFrame.h"

#include "platform/TextEncoding.h"
#include "platform/qt/Desktop.h"
#include "toolkit/CButtonUI.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/WinApi.h"
#include "ui/framework/TextRow.h"
#include "ui/framework/UiSettings.h"
#include "ui/main/KdAdFrameSkin.h"

using namespace DuiLib;

KdAdFrame::KdAdFrame(PopupMessage message)
    : KdFrameBase("ad", SkinVariants::ModelOnly)
    , m_message(std::move(message))
{
}

void KdAdFrame::InitWindow()
{
    InstallInputFieldFilter();
    SetTimer(m_hWnd, kCloseTimer, kLifetimeMs);
    const bool panel = m_settings->IsPanel();
    const bool hasLink = !m_message.link.empty();
    using namespace AdPopup;
    using C = ControlBinding<KdAdFrame>;
    const C controls[] = {
        C(BtnClose).Into<&KdAdFrame::m_close>().Key(panel ? VK_F7 : 0).OnClickBack(),
        C(BtnCheck)
            .Into<&KdAdFrame::m_check>()
            .Key(panel && hasLink ? VK_F6 : 0)
            .OnClick(&KdAdFrame::OpenLink),
        C(TextMessage).Into<&KdAdFrame::m_text>(),
        C(LabelTitle).Into<&KdAdFrame::m_title>(),
    };
    BindControls(controls);

    // Without a link the check button stays disabled, which matches F6 being left unbound on
    // panels.
    if (m_check != nullptr) {
        m_check->SetEnabled(hasLink);
        m_check->SetText(m_settings->Text(TextRow::GoTo));
    }
    if (m_close != nullptr) {
        m_close->SetText(m_settings->Text(TextRow::Close));
    }
    if (m_text != nullptr) {
        m_text->SetMultiLine(true);
        m_text->SetText(m_message.TextFor(m_settings->IsEnglish()));
    }
    // The title is set only on panel models; the desktop skin keeps its own title.
    if (panel && m_title != nullptr) {
        m_title->SetText(m_settings->Text(TextRow::Message));
    }
}

LRESULT KdAdFrame::OnTimer(UINT id, BOOL& bHandled)
{
    // Other timers go to the base class, so its own handling is not lost.
    if (id != kCloseTimer) {
        return KdFrameBase::OnTimer(id, bHandled);
    }
    // The timer is killed before Close so that it cannot fire a second time while the window
    // closes.
    KillTimer(m_hWnd, kCloseTimer);
    Close(1);
    bHandled = TRUE;
    return 0;
}

void KdAdFrame::OpenLink()
{
    if (!m_message.link.empty()) {
        // The link is held in UTF-8 and converted to code page 936 before it is passed on.
        Desktop().OpenLink(Utf8ToAnsi(m_message.link));
    }
}
