/*
 * Holds a label's text settings and draws its shown text; every setter stores its value and
 * invalidates, so the next paint picks it up. SetAttribute maps markup names onto those setters.
 * PaintText combines TextRect, CurrentTextColor and ResolveFont, then hands the text to
 * TextPainter as plain text or as markup, depending on showhtml.
 */
#include "toolkit/CLabelUI.h"

#include "toolkit/AttributeParse.h"
#include "toolkit/CPaintManagerUI.h"
#include "toolkit/TextPainter.h"

#include <cstring>

namespace DuiLib {

CLabelUI::CLabelUI() = default;

LPCTSTR CLabelUI::GetClass() const
{
    return "Label";
}

LPVOID CLabelUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName != nullptr && std::strcmp(pstrName, "Label") == 0) {
        return this;
    }
    return CControlUI::GetInterface(pstrName);
}

void CLabelUI::SetTextStyle(UINT uStyle)
{
    m_uTextStyle = uStyle;
    Invalidate();
}

void CLabelUI::SetMultiLine(bool bMultiLine)
{
    if (bMultiLine) {
        // Each branch clears one flag before setting the other, so DT_SINGLELINE and DT_WORDBREAK
        // are never both set; IsMultiLine depends on this because it tests only DT_SINGLELINE.
        m_uTextStyle = (m_uTextStyle & ~DT_SINGLELINE) | DT_WORDBREAK;
    } else {
        m_uTextStyle = (m_uTextStyle & ~DT_WORDBREAK) | DT_SINGLELINE;
    }
    Invalidate();
}

void CLabelUI::SetTextColor(DWORD dwTextColor)
{
    // A status refresh sets the same colours again: nothing to repaint.
    if (m_dwTextColor == dwTextColor) {
        return;
    }
    m_dwTextColor = dwTextColor;
    Invalidate();
}

void CLabelUI::SetDisabledTextColor(DWORD dwTextColor)
{
    // A status refresh sets the same colours again: nothing to repaint.
    if (m_dwDisabledTextColor == dwTextColor) {
        return;
    }
    m_dwDisabledTextColor = dwTextColor;
    Invalidate();
}

void CLabelUI::SetFont(int index)
{
    m_iFont = index;
    Invalidate();
}

void CLabelUI::SetTextPadding(RECT rc)
{
    m_rcTextPadding = rc;
    Invalidate();
}

void CLabelUI::SetShowHtml(bool bShowHtml)
{
    m_bShowHtml = bShowHtml;
    Invalidate();
}

void CLabelUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue)
{
    if (pstrName == nullptr || pstrValue == nullptr) {
        return;
    }
    std::string_view name(pstrName);
    std::string_view value(pstrValue);
    if (name == "font") {
        SetFont(Attr::ParseInt(value, -1));
    } else if (name == "textcolor") {
        SetTextColor(Attr::ParseColor(value));
    } else if (name == "disabledtextcolor") {
        SetDisabledTextColor(Attr::ParseColor(value));
    } else if (name == "align" || name == "valign") {
        // Both names go through the same parser, which receives the current style as its starting
        // point.
        SetTextStyle(Attr::ParseTextAlign(value, m_uTextStyle));
    } else if (name == "textpadding") {
        SetTextPadding(Attr::ParseRect(value));
    } else if (name == "multiline") {
        SetMultiLine(Attr::ParseBool(value));
    } else if (name == "showhtml") {
        SetShowHtml(Attr::ParseBool(value));
    } else if (name == "endellipsis") {
        // Only the DT_END_ELLIPSIS bit changes; every other style bit is kept.
        SetTextStyle(
            Attr::ParseBool(value) ? (m_uTextStyle | DT_END_ELLIPSIS) : (m_uTextStyle & ~DT_END_ELLIPSIS));
    } else {
        CControlUI::SetAttribute(pstrName, pstrValue);
    }
}

QFont CLabelUI::ResolveFont() const
{
    // Without a paint manager the font id cannot be looked up, so the default font is used.
    return m_pManager != nullptr ? m_pManager->GetFont(m_iFont) : CPaintManagerUI::GetDefaultFont();
}

RECT CLabelUI::TextRect() const
{
    // Padding shrinks the item on every side. For example, item (0,0,100,30) with padding
    // (4,2,4,2) gives (4,2,96,28).
    return RECT {m_rcItem.left + m_rcTextPadding.left, m_rcItem.top + m_rcTextPadding.top,
        m_rcItem.right - m_rcTextPadding.right, m_rcItem.bottom - m_rcTextPadding.bottom};
}

DWORD CLabelUI::CurrentTextColor() const
{
    if (!IsEnabled()) {
        // A colour of 0 counts as unset, so the manager's default applies; as a result, 0 itself
        // can never be used as a text colour.
        return m_dwDisabledTextColor != 0 ? m_dwDisabledTextColor : CPaintManagerUI::kDefaultDisabledColor;
    }
    return m_dwTextColor != 0 ? m_dwTextColor : CPaintManagerUI::kDefaultTextColor;
}

void CLabelUI::DrawLabelText(QPainter& painter, const RECT& rc, DWORD color, const QString* text)
{
    // A null text means the control's own shown text; COptionUI passes a shifted rectangle
    // instead.
    const QString& shown = text != nullptr ? *text : m_textShown;
    if (m_bShowHtml) {
        TextPainter::DrawHtml(painter, rc, shown, ResolveFont(), color, m_uTextStyle);
    } else {
        TextPainter::Draw(painter, rc, shown, ResolveFont(), color, m_uTextStyle);
    }
}

void CLabelUI::PaintText(QPainter& painter)
{
    // An empty text skips drawing altogether, including the colour and font lookups.
    if (m_textShown.isEmpty()) {
        return;
    }
    DrawLabelText(painter, TextRect(), CurrentTextColor());
}

} // namespace DuiLib
