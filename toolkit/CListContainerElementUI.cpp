/*
 * A list row that is also a horizontal layout. It answers list-item interface queries and takes
 * its height from ListItemSupport. ListItemSupport sees mouse events before the layout does, and
 * the list's row background is painted under the row's own.
 */
#include "toolkit/CListContainerElementUI.h"

#include "toolkit/ListItemSupport.h"

#include <cstring>

namespace DuiLib {

LPCTSTR CListContainerElementUI::GetClass() const
{
    return "ListContainerElement";
}

LPVOID CListContainerElementUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName != nullptr) {
        if (std::strcmp(pstrName, "ListContainerElement") == 0 || std::strcmp(pstrName, "ListElement") == 0) {
            return this;
        }
        if (std::strcmp(pstrName, "ListItem") == 0) {
            // The static_cast adjusts the pointer to the IListItemUI base, so a caller asking for
            // "ListItem" gets a pointer it can use as that interface.
            return static_cast<IListItemUI*>(this);
        }
    }
    return CHorizontalLayoutUI::GetInterface(pstrName);
}

bool CListContainerElementUI::Select(bool bSelect)
{
    if (m_bSelected != bSelect) {
        m_bSelected = bSelect;
        Invalidate();
    }
    // Always reports success, even when the state was already the requested one.
    return true;
}

SIZE CListContainerElementUI::EstimateSize(SIZE)
{
    return SIZE {m_cxyFixed.cx, ListItemSupport::RowHeight(*this, m_pOwner)};
}

void CListContainerElementUI::DoEvent(TEventUI& event)
{
    // Events that HandleEvent reports as handled never reach the layout's own handling.
    if (!ListItemSupport::HandleEvent(*this, *this, m_bHot, event)) {
        CHorizontalLayoutUI::DoEvent(event);
    }
}

void CListContainerElementUI::PaintBkColor(QPainter& painter)
{
    if (m_pOwner != nullptr) {
        ListItemSupport::PaintBackground(
            painter, m_rcItem, m_pOwner->GetListInfo(), m_iIndex, m_bSelected, m_bHot);
    }
    // The owner's row background (alternate, selected or hot) is painted first, and the control's
    // own background colour goes on top.
    CHorizontalLayoutUI::PaintBkColor(painter);
}

} // namespace DuiLib
