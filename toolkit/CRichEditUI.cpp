/*
 * A multi-line edit box built on CEditUI. It answers to "RichEdit", adds want-return handling and
 * a character limit, and asks for a multi-line native host. The want-return flag is kept in the
 * control, reported through the control flags and pushed to the host each time ConfigureHost runs.
 */
#include "toolkit/CRichEditUI.h"

#include "toolkit/AttributeParse.h"
#include "toolkit/CPaintManagerUI.h"
#include "toolkit/NativeEditHost.h"

#include <cstring>

namespace DuiLib {

CRichEditUI::CRichEditUI()
{
    m_uMaxChar = 0;
    // Starts with no character limit, with text aligned top-left and wrapped at words.
    m_uTextStyle = DT_LEFT | DT_TOP | DT_WORDBREAK;
}

LPCTSTR CRichEditUI::GetClass() const
{
    return "RichEdit";
}

LPVOID CRichEditUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName != nullptr && std::strcmp(pstrName, "RichEdit") == 0) {
        return this;
    }
    return CEditUI::GetInterface(pstrName);
}

UINT CRichEditUI::GetControlFlags() const
{
    return CEditUI::GetControlFlags() | (m_bWantReturn ? UIFLAG_WANTRETURN : 0);
}

void CRichEditUI::SetLimitText(long iChars)
{
    // Negative counts become 0, which means no limit.
    SetMaxChar(static_cast<UINT>(std::max(0L, iChars)));
}

void CRichEditUI::SetWantReturn(bool bWantReturn)
{
    m_bWantReturn = bWantReturn;
    // Reapplied at once, so a host that already exists follows the new setting.
    ConfigureHost();
}

void CRichEditUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue)
{
    if (pstrName == nullptr || pstrValue == nullptr) {
        return;
    }
    std::string_view name(pstrName);
    std::string_view value(pstrValue);
    if (name == "wantreturn") {
        SetWantReturn(Attr::ParseBool(value));
    } else if (name == "limittext") {
        SetLimitText(Attr::ParseInt(value));
    } else {
        CEditUI::SetAttribute(pstrName, pstrValue);
    }
}

NativeEditHost* CRichEditUI::CreateHost(QWidget* window)
{
    // The host calls OnEdited on this control whenever its text is edited.
    return new NativeEditHost(
        window, m_pManager->GetPaintWindow(), NativeEditHost::Kind::MultiLine, [this] { OnEdited(); });
}

void CRichEditUI::ConfigureHost()
{
    CEditUI::ConfigureHost();
    // The base configuration runs first; the want-return flag is then applied only when a host
    // exists.
    if (m_host != nullptr) {
        m_host->SetWantReturn(m_bWantReturn);
    }
}

} // namespace DuiLib
