/*
 * A single-text list row. The owning list's TListInfoUI supplies its font, padding, text style and
 * colours, and ListItemSupport supplies its height, event handling and background. Without an
 * owner it still draws, using a default-constructed TListInfoUI.
 */
#include "toolkit/CListLabelElementUI.h"

#include "toolkit/CPaintManagerUI.h"
#include "toolkit/ListItemSupport.h"
#include "toolkit/TextPainter.h"

#include <cstring>

namespace DuiLib {

LPCTSTR CListLabelElementUI::GetClass() const
{
    return "ListLabelElement";
}

LPVOID CListLabelElementUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName != nullptr) {
        if (std::strcmp(pstrName, "ListLabelElement") == 0 || std::strcmp(pstrName, "ListElement") == 0) {
            return this;
        }
        if (std::strcmp(pstrName, "ListItem") == 0) {
            return static_cast<IListItemUI*>(this);
        }
    }
    return CControlUI::GetInterface(pstrName);
}

bool CListLabelElementUI::Select(bool bSelect)
{
    if (m_bSelected != bSelect) {
        m_bSelected = bSelect;
        Invalidate();
    }
    return true;
}

SIZE CListLabelElementUI::EstimateSize(SIZE)
{
    // The width is the row's fixed width; the height comes from ListItemSupport, which is given
    // the owner even when it is null.
    return SIZE {m_cxyFixed.cx, ListItemSupport::RowHeight(*this, m_pOwner)};
}

void CListLabelElementUI::DoEvent(TEventUI& event)
{
    if (!ListItemSupport::HandleEvent(*this, *this, m_bHot, event)) {
        CControlUI::DoEvent(event);
    }
}

void CListLabelElementUI::PaintBkColor(QPainter& painter)
{
    if (m_pOwner != nullptr) {
        ListItemSupport::PaintBackground(
            painter, m_rcItem, m_pOwner->GetListInfo(), m_iIndex, m_bSelected, m_bHot);
    }
    CControlUI::PaintBkColor(painter);
}

void CListLabelElementUI::DrawRowText(QPainter& painter, const RECT& rc, const QString& text)
{
    if (text.isEmpty()) {
        return;
    }
    // fallback lives only for this call, so the reference info must not be kept past it.
    TListInfoUI fallback;
    const TListInfoUI& info = m_pOwner != nullptr ? m_pOwner->GetListInfo() : fallback;
    // The padding is the list's row padding, not the control's own text padding.
    RECT inner {rc.left + info.rcTextPadding.left, rc.top + info.rcTextPadding.top,
        rc.right - info.rcTextPadding.right, rc.bottom - info.rcTextPadding.bottom};
    QFont font = m_pManager != nullptr ? m_pManager->GetFont(info.nFont) : CPaintManagerUI::GetDefaultFont();
    // The colour depends on the selected, hot and enabled states together.
    TextPainter::Draw(painter, inner, text, font,
        ListItemSupport::TextColor(info, m_bSelected, m_bHot, IsEnabled()), info.uTextStyle);
}

void CListLabelElementUI::PaintText(QPainter& painter)
{
    // The whole row is drawn as one text; CListTextElementUI overrides this to split the row into
    // columns.
    DrawRowText(painter, m_rcItem, m_textShown);
}

} // namespace DuiLib
