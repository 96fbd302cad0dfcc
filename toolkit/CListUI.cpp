/*
 * A list made of an optional header and a scrolling vertical body. The constructor puts the body
 * at child 0, a ListHeader added later is inserted before it, and every row operation is forwarded
 * to the body. The selection index lives in m_iCurSel and is given to ListItemSupport whenever
 * rows are inserted, removed or selected. GetListInfo rebuilds the column ranges from the header
 * on each call. Key presses move the selection through FindSelectable and SelectItem.
 */
#include "toolkit/CListUI.h"

#include "toolkit/AttributeParse.h"
#include "toolkit/CListHeaderUI.h"
#include "toolkit/CPaintManagerUI.h"
#include "toolkit/ListItemSupport.h"

#include <cstring>

namespace DuiLib {

CListUI::CListUI()
{
    m_pBody = new CVerticalLayoutUI();
    m_pBody->EnableVScroll(true);
    // The base AddAt is called directly because this class's own AddAt forwards to the body.
    CContainerUI::AddAt(m_pBody, 0);
}

LPCTSTR CListUI::GetClass() const
{
    return "List";
}

LPVOID CListUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName != nullptr) {
        if (std::strcmp(pstrName, "List") == 0) {
            return this;
        }
        if (std::strcmp(pstrName, "IListOwner") == 0) {
            return static_cast<IListOwnerUI*>(this);
        }
    }
    return CVerticalLayoutUI::GetInterface(pstrName);
}

UINT CListUI::GetControlFlags() const
{
    return UIFLAG_TABSTOP;
}

bool CListUI::Add(CControlUI* pControl)
{
    if (pControl == nullptr) {
        return false;
    }
    // Any control answering "ListHeader" becomes the header; a second one takes the first one's
    // place after the first is removed from the container.
    if (auto* header = static_cast<CListHeaderUI*>(pControl->GetInterface("ListHeader"))) {
        if (m_pHeader != nullptr) {
            CContainerUI::Remove(m_pHeader);
        }
        m_pHeader = header;
        header->SetVisible(!m_bHeaderHidden);
        // Index 0 puts the header above the body.
        return CContainerUI::AddAt(header, 0);
    }
    return AddAt(pControl, GetCount());
}

bool CListUI::AddAt(CControlUI* pControl, int iIndex)
{
    if (!m_pBody->AddAt(pControl, iIndex)) {
        return false;
    }
    // The body insert must succeed first; only then is ListItemSupport told about the new row at
    // iIndex, along with the current selection.
    ListItemSupport::RowInserted(*m_pBody, this, iIndex, m_iCurSel);
    return true;
}

bool CListUI::Remove(CControlUI* pControl, bool bDoNotDestroy)
{
    int index = GetItemIndex(pControl);
    // A control that is not a row gives -1 and returns false without touching the body.
    return index >= 0 && RemoveAt(index, bDoNotDestroy);
}

bool CListUI::RemoveAt(int iIndex, bool bDoNotDestroy)
{
    if (!m_pBody->RemoveAt(iIndex, bDoNotDestroy)) {
        return false;
    }
    ListItemSupport::RowRemoved(*m_pBody, iIndex, m_iCurSel);
    return true;
}

void CListUI::RemoveAll()
{
    // The selection is cleared first, since no row will remain to hold it.
    m_iCurSel = -1;
    m_pBody->RemoveAll();
}

int CListUI::GetCount() const
{
    return m_pBody->GetCount();
}

CControlUI* CListUI::GetItemAt(int iIndex) const
{
    return m_pBody->GetItemAt(iIndex);
}

int CListUI::GetItemIndex(CControlUI* pControl) const
{
    return m_pBody->GetItemIndex(pControl);
}

const TListInfoUI& CListUI::GetListInfo()
{
    m_info.columns.clear();
    // The columns are rebuilt from scratch on every call; with no header or no captions, the list
    // info has no columns.
    if (m_pHeader == nullptr || m_pHeader->GetCount() == 0) {
        return m_info;
    }
    RECT body = m_pBody->GetPos();
    int fixed = 0;
    int stretch = 0;
    for (int i = 0; i < m_pHeader->GetCount(); ++i) {
        int width = m_pHeader->GetItemAt(i)->GetFixedWidth();
        fixed += width;
        stretch += width == 0 ? 1 : 0;
    }
    // Caption widths of 0 share what the fixed widths leave. For example, a body 300 wide with
    // captions 80, 0, 0 gives fixed 80, stretch 2 and share (300-80)/2 = 110. Integer division can
    // leave up to stretch-1 pixels at the right, and fixed widths wider than the body give share
    // 0.
    int share = stretch > 0 ? std::max(0, RectWidth(body) - fixed) / stretch : 0;
    int x = body.left;
    for (int i = 0; i < m_pHeader->GetCount(); ++i) {
        int width = m_pHeader->GetItemAt(i)->GetFixedWidth();
        width = width > 0 ? width : share;
        // Only the x range is filled in; each row supplies its own top and bottom.
        m_info.columns.push_back(RECT {x, 0, x + width, 0});
        x += width;
    }
    return m_info;
}

bool CListUI::SelectItem(int iIndex, bool bTakeFocus, bool bTriggerEvent)
{
    // -1 is an accepted target, while any other index outside the rows fails without taking focus.
    if (iIndex < -1 || iIndex >= GetCount()) {
        return false;
    }
    if (bTakeFocus) {
        // Focus is taken even when iIndex is already selected.
        SetFocus();
    }
    if (iIndex == m_iCurSel) {
        return true;
    }
    // The previous index is copied before MoveSelection so it can travel in the notification.
    int old = m_iCurSel;
    ListItemSupport::MoveSelection(*m_pBody, m_iCurSel, iIndex);
    EnsureVisible(iIndex);
    if (bTriggerEvent && m_pManager != nullptr) {
        // The new index goes in WPARAM and the previous one in LPARAM; the notification is sent
        // only when asked and when a manager exists.
        m_pManager->SendNotify(this, "itemselect", static_cast<WPARAM>(iIndex), static_cast<LPARAM>(old));
    }
    return true;
}

void CListUI::EnsureVisible(int iIndex)
{
    if (m_pManager != nullptr) {
        // Layout is brought up to date first, so the rows' positions are current before the body
        // scrolls.
        m_pManager->UpdateLayout();
    }
    m_pBody->EnsureVisible(GetItemAt(iIndex));
}

int CListUI::FindSelectable(int iIndex, bool bForward) const
{
    int count = GetCount();
    // Steps one row at a time in the given direction and returns the first visible, enabled list
    // item. A start outside 0..count-1 returns -1 at once.
    for (int i = iIndex; i >= 0 && i < count; i += bForward ? 1 : -1) {
        CControlUI* item = GetItemAt(i);
        if (item->IsVisible() && item->IsEnabled() && ListItemSupport::AsItem(item) != nullptr) {
            return i;
        }
    }
    return -1;
}

void CListUI::DoEvent(TEventUI& event)
{
    if (event.Type == UIEVENT_KEYDOWN && IsEnabled()) {
        int count = GetCount();
        // The number of rows a body height can show, at least 1, with the item height guarded
        // against 0. For example, a body 200 tall with 24-pixel rows gives 8.
        int page = std::max(1, RectHeight(m_pBody->GetPos()) / std::max(1, m_info.nItemHeight));
        int target = -1;
        switch (event.chKey) {
        case VK_UP:
            // With no selection, Up searches backward from row 0, so it can only pick row 0.
            target = FindSelectable(m_iCurSel < 0 ? 0 : m_iCurSel - 1, false);
            break;
        case VK_DOWN:
            // With no selection (-1), Down starts its search at row 0.
            target = FindSelectable(m_iCurSel + 1, true);
            break;
        case VK_HOME:
            target = FindSelectable(0, true);
            break;
        case VK_END:
            target = FindSelectable(count - 1, false);
            break;
        case VK_PRIOR:
            // PageUp jumps back a page and then searches forward, while PageDown jumps ahead and
            // searches backward, so neither goes past the page target. For example, with no
            // selection and page 8, PageDown starts at row 7.
            target = FindSelectable(std::max(0, m_iCurSel - page), true);
            break;
        case VK_NEXT:
            target = FindSelectable(std::min(count - 1, m_iCurSel + page), false);
            break;
        default:
            // Other keys go to the layout's own handling.
            CVerticalLayoutUI::DoEvent(event);
            return;
        }
        if (target >= 0) {
            // Keyboard moves take focus and send "itemselect"; when no row is selectable, the
            // selection stays as it was.
            SelectItem(target, true, true);
        }
        return;
    }
    if (event.Type == UIEVENT_SCROLLWHEEL) {
        // Wheel events go straight to the body, so the rows scroll rather than the outer layout.
        m_pBody->DoEvent(event);
        return;
    }
    CVerticalLayoutUI::DoEvent(event);
}

void CListUI::SetItemFont(int index)
{
    // The item setters change m_info, which every row reads when it paints, so invalidating the
    // list is enough to repaint them.
    m_info.nFont = index;
    Invalidate();
}

void CListUI::SetItemTextColor(DWORD color)
{
    m_info.dwTextColor = color;
    Invalidate();
}

void CListUI::SetItemBkColor(DWORD color)
{
    m_info.dwBkColor = color;
    Invalidate();
}

void CListUI::SetItemSelectedBkColor(DWORD color)
{
    m_info.dwSelectedBkColor = color;
    Invalidate();
}

void CListUI::SetItemHotBkColor(DWORD color)
{
    m_info.dwHotBkColor = color;
    Invalidate();
}

void CListUI::SetItemLineColor(DWORD color)
{
    m_info.dwLineColor = color;
    Invalidate();
}

void CListUI::SetAlternateBk(bool bAlternate)
{
    m_info.bAlternateBk = bAlternate;
    Invalidate();
}

void CListUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue)
{
    if (pstrName == nullptr || pstrValue == nullptr) {
        return;
    }
    std::string_view name(pstrName);
    std::string_view value(pstrValue);
    // Attributes the list info recognises are handled first, and they request a layout update
    // rather than only a repaint.
    if (ListItemSupport::SetInfoAttribute(m_info, name, value)) {
        NeedUpdate();
    } else if (name == "header") {
        // Only the value "hidden" hides the header; the flag is stored so a header added later
        // gets the same visibility.
        m_bHeaderHidden = value == "hidden";
        if (m_pHeader != nullptr) {
            m_pHeader->SetVisible(!m_bHeaderHidden);
        }
    } else if (name == "vscrollbar") {
        m_pBody->EnableVScroll(Attr::ParseBool(value));
    } else {
        CVerticalLayoutUI::SetAttribute(pstrName, pstrValue);
    }
}

} // namespace DuiLib
