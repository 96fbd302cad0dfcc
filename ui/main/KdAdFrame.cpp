#include "ui/main/KdAdFrame.h"

#include "platform/TextEncoding.h"
#include "platform/qt/Desktop.h"
#include "toolkit/CButtonUI.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/WinApi.h"
#include "ui/framework/SkinTable.h"
#include "ui/framework/UiSettings.h"

using namespace DuiLib;

namespace {

constexpr int kCloseRow = 4; // "Close"
constexpr int kMessageRow = 93; // "Message"
constexpr int kGoToRow = 127; // "Go to"

} // namespace

KdAdFrame::KdAdFrame(PopupMessage message)
    : KdFrameBase("ad", SkinVariants::ModelOnly)
    , m_message(std::move(message))
{
}

void KdAdFrame::InitWindow()
{
    InstallInputFieldFilter();
    auto* close = Find<CButtonUI>(AdPopup::BtnClose);
    auto* check = Find<CButtonUI>(AdPopup::BtnCheck);
    SetTimer(m_hWnd, kCloseTimer, kLifetimeMs);

    OnClick(AdPopup::BtnClose, [this] { Close(1); });
    OnClick(AdPopup::BtnCheck, [this] { OpenLink(); });
    const bool hasLink = !m_message.link.empty();
    if (check != nullptr) {
        check->SetEnabled(hasLink);
        check->SetText(m_settings->Text(kGoToRow));
    }
    if (close != nullptr) {
        close->SetText(m_settings->Text(kCloseRow));
    }
    if (auto* text = Find<CLabelUI>(AdPopup::TextMessage)) {
        text->SetMultiLine(true);
        text->SetText(m_message.TextFor(m_settings->IsEnglish()));
    }
    if (m_settings->IsPanel()) {
        if (auto* title = Find<CLabelUI>(AdPopup::LabelTitle)) {
            title->SetText(m_settings->Text(kMessageRow));
        }
        if (hasLink) {
            m_softKeys.Bind(VK_F6, check, [this] { OpenLink(); });
        }
        BindBackKey(close);
    }
}

LRESULT KdAdFrame::OnTimer(UINT id, BOOL& bHandled)
{
    if (id != kCloseTimer) {
        return KdFrameBase::OnTimer(id, bHandled);
    }
    KillTimer(m_hWnd, kCloseTimer);
    Close(1);
    bHandled = TRUE;
    return 0;
}

void KdAdFrame::OpenLink()
{
    if (!m_message.link.empty()) {
        Desktop().OpenLink(Utf8ToAnsi(m_message.link));
    }
}
