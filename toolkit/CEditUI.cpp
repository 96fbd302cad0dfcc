/*
 * Single-line edit control. While idle it paints its text as a label; while it has focus it places
 * a NativeEditHost over its text rectangle. Focus events create and dispose the host through
 * ShowEditor and HideEditor. The setters store values in fields and push them through
 * ConfigureHost only when a host exists, so settings made earlier take effect when the host is
 * created. Typing flows back through OnEdited, which updates m_textShown and m_sText and sends
 * "textchanged". A selection set without a host is kept and replayed when the editor opens.
 */
#include "toolkit/CEditUI.h"

#include "toolkit/AnsiText.h"
#include "toolkit/AttributeParse.h"
#include "toolkit/CPaintManagerUI.h"
#include "toolkit/NativeEditHost.h"
#include "toolkit/TextPainter.h"

#include <QWidget>
#include <cstring>

namespace DuiLib {

CEditUI::CEditUI() = default;

CEditUI::~CEditUI()
{
    // The host's callback captures this, so the host is disposed before the control goes away.
    HideEditor();
}

LPCTSTR CEditUI::GetClass() const
{
    return "Edit";
}

LPVOID CEditUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName != nullptr && std::strcmp(pstrName, "Edit") == 0) {
        return this;
    }
    return CLabelUI::GetInterface(pstrName);
}

UINT CEditUI::GetControlFlags() const
{
    // A disabled edit drops out of the Tab order.
    return IsEnabled() ? UIFLAG_TABSTOP : 0;
}

void CEditUI::SetText(std::string_view text)
{
    CLabelUI::SetText(text);
    // The host is rewritten only when its content differs from the new text.
    if (m_host != nullptr && m_host->Text() != m_textShown) {
        m_host->SetText(m_textShown);
    }
}

void CEditUI::SetEnabled(bool bEnable)
{
    CLabelUI::SetEnabled(bEnable);
    if (!bEnable) {
        // Disabling the control while it is being edited closes the editor.
        HideEditor();
    }
}

void CEditUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    CLabelUI::SetPos(rc, bNeedInvalidate);
    // Keeps the overlay aligned with the control after it moves or is resized.
    if (m_host != nullptr) {
        m_host->SetGeometry(EditorRect());
    }
}

void CEditUI::SetMaxChar(UINT uMax)
{
    m_uMaxChar = uMax;
    ConfigureHost();
}

void CEditUI::SetReadOnly(bool bReadOnly)
{
    m_bReadOnly = bReadOnly;
    ConfigureHost();
    Invalidate();
}

void CEditUI::SetPasswordMode(bool bPasswordMode)
{
    m_bPasswordMode = bPasswordMode;
    ConfigureHost();
    Invalidate();
}

void CEditUI::SetNumberOnly(bool bNumberOnly)
{
    m_bNumberOnly = bNumberOnly;
    ConfigureHost();
}

void CEditUI::SetNativeEditBkColor(DWORD dwBkColor)
{
    m_dwEditBkColor = dwBkColor;
    ConfigureHost();
}

void CEditUI::SetSel(long nStartChar, long nEndChar)
{
    m_selStart = nStartChar;
    m_selEnd = nEndChar;
    if (m_host != nullptr) {
        m_host->SetSelection(static_cast<int>(nStartChar), static_cast<int>(nEndChar));
    }
}

void CEditUI::SetSelAll()
{
    SetSel(0, -1);
}

QWidget* CEditUI::GetNativeEditor() const
{
    return m_host != nullptr ? m_host->Widget() : nullptr;
}

RECT CEditUI::EditorRect() const
{
    RECT rc = TextRect();
    // The editor is inset only when a border colour is set. For example, a text rect with left 10
    // and a 1-pixel coloured border gives an editor left edge of 11.
    int border = m_dwBorderColor != 0 ? m_nBorderSize : 0;
    rc.left += border;
    rc.top += border;
    rc.right -= border;
    rc.bottom -= border;
    return rc;
}

NativeEditHost* CEditUI::CreateHost(QWidget* window)
{
    return new NativeEditHost(
        window, m_pManager->GetPaintWindow(), NativeEditHost::Kind::SingleLine, [this] { OnEdited(); });
}

void CEditUI::ConfigureHost()
{
    if (m_host == nullptr) {
        return;
    }
    m_host->SetLook(ResolveFont(), CurrentTextColor(), m_dwEditBkColor, m_bPasswordMode);
    m_host->SetReadOnly(m_bReadOnly);
    m_host->SetMaxLength(static_cast<int>(m_uMaxChar));
    m_host->SetDigitsOnly(m_bNumberOnly);
    m_host->SetGeometry(EditorRect());
}

void CEditUI::ShowEditor()
{
    // Calling this twice does not create a second host. A host is only created with a manager that
    // has a paint widget.
    if (m_host != nullptr || m_pManager == nullptr) {
        return;
    }
    QWidget* window = m_pManager->GetPaintWidget();
    if (window == nullptr) {
        return;
    }
    m_host = CreateHost(window);
    ConfigureHost();
    m_host->SetText(m_textShown);
    // -1 in both fields means no stored selection. A negative start is clamped, so a stored (-1,
    // 5) becomes (0, 5).
    if (m_selStart >= 0 || m_selEnd >= 0) {
        m_host->SetSelection(static_cast<int>(std::max(0L, m_selStart)), static_cast<int>(m_selEnd));
    }
    m_host->Focus();
    Invalidate();
}

void CEditUI::HideEditor()
{
    if (m_host == nullptr) {
        return;
    }
    // m_host is cleared before Dispose, so any OnEdited call made during disposal returns early.
    NativeEditHost* host = m_host;
    m_host = nullptr;
    host->Dispose();
    m_selStart = m_selEnd = -1;
    Invalidate();
}

void CEditUI::OnEdited()
{
    if (m_host == nullptr) {
        return;
    }
    // The host's text is authoritative while editing, and m_sText is derived from it.
    m_textShown = m_host->Text();
    m_sText = QStringToAnsi(m_textShown);
    if (m_pManager != nullptr) {
        m_pManager->SendNotify(this, "textchanged");
    }
}

void CEditUI::DoEvent(TEventUI& event)
{
    switch (event.Type) {
    case UIEVENT_SETFOCUS:
        // The base handles focus first, so its focus state is updated before the editor appears.
        CLabelUI::DoEvent(event);
        ShowEditor();
        return;
    case UIEVENT_KILLFOCUS:
        CLabelUI::DoEvent(event);
        HideEditor();
        return;
    case UIEVENT_BUTTONDOWN:
    // Without a host, clicks stop here and never reach the base class.
    case UIEVENT_DBLCLICK:
        if (m_host != nullptr) {
            m_host->PlaceCaretAt(event.ptMouse);
            m_host->Focus();
        }
        return;
    case UIEVENT_BUTTONUP:
    case UIEVENT_MOUSEMOVE:
    case UIEVENT_MOUSEENTER:
    case UIEVENT_MOUSELEAVE:
        return;
    case UIEVENT_KEYDOWN:
        // Enter sends "return" and is consumed; other keys reach the base class.
        if (event.chKey == VK_RETURN && m_pManager != nullptr) {
            m_pManager->SendNotify(this, "return");
            return;
        }
        break;
    default:
        break;
    }
    CLabelUI::DoEvent(event);
}

void CEditUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue)
{
    if (pstrName == nullptr || pstrValue == nullptr) {
        return;
    }
    std::string_view name(pstrName);
    std::string_view value(pstrValue);
    if (name == "password") {
        SetPasswordMode(Attr::ParseBool(value));
    } else if (name == "maxchar") {
        // A negative maxchar is clamped to 0.
        SetMaxChar(static_cast<UINT>(std::max(0, Attr::ParseInt(value))));
    } else if (name == "readonly") {
        SetReadOnly(Attr::ParseBool(value));
    } else if (name == "numberonly") {
        SetNumberOnly(Attr::ParseBool(value));
    } else if (name == "nativebkcolor") {
        SetNativeEditBkColor(Attr::ParseColor(value));
    } else {
        CLabelUI::SetAttribute(pstrName, pstrValue);
    }
}

void CEditUI::PaintText(QPainter& painter)
{
    // While the native editor is shown it draws the text itself.
    if (m_host != nullptr || m_textShown.isEmpty()) {
        return;
    }
    // Password mode masks each QString code unit, so "abc" is drawn as "***".
    QString shown = m_bPasswordMode ? QString(m_textShown.size(), QLatin1Char('*')) : m_textShown;
    TextPainter::Draw(painter, EditorRect(), shown, ResolveFont(), CurrentTextColor(), m_uTextStyle);
}

} // namespace DuiLib
