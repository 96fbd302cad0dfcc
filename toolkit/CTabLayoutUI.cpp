/*
 * Keeps m_iCurSel pointing at the same page while pages are inserted and removed, and keeps only
 * that page visible. A page added while nothing is selected is shown only when its index equals
 * the "selectedid" value. Every other page is added hidden.
 */
#include "toolkit/CTabLayoutUI.h"

#include "toolkit/AttributeParse.h"

#include <cstring>

namespace DuiLib {

LPCTSTR CTabLayoutUI::GetClass() const
{
    return "TabLayout";
}

LPVOID CTabLayoutUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName != nullptr && std::strcmp(pstrName, "TabLayout") == 0) {
        return this;
    }
    return CContainerUI::GetInterface(pstrName);
}

bool CTabLayoutUI::AddAt(CControlUI* pControl, int iIndex)
{
    if (!CContainerUI::AddAt(pControl, iIndex)) {
        return false;
    }
    // An insert at or before the selected page moves it one place on: with page 1 selected, adding
    // at 0 makes it 2.
    if (m_iCurSel >= iIndex && m_iCurSel >= 0) {
        ++m_iCurSel;
    }
    // Shown only when no page is selected yet and this index is the "selectedid" one.
    bool show = m_iCurSel < 0 && iIndex == m_iInitSel;
    if (show) {
        m_iCurSel = iIndex;
    }
    pControl->SetVisible(show);
    return true;
}

bool CTabLayoutUI::RemoveAt(int iIndex, bool bDoNotDestroy)
{
    if (!CContainerUI::RemoveAt(iIndex, bDoNotDestroy)) {
        return false;
    }
    if (iIndex == m_iCurSel) {
        m_iCurSel = -1;
        // The page now at the same place is shown, or else the last one: removing index 2 of three
        // pages leaves two and selects 1. With none left, SelectItem(-1) fails and the selection
        // stays -1.
        SelectItem(GetCount() > 0 ? std::min(iIndex, GetCount() - 1) : -1);
    } else if (iIndex < m_iCurSel) {
        --m_iCurSel;
    }
    return true;
}

void CTabLayoutUI::RemoveAll()
{
    // Reset before the base removes the pages.
    m_iCurSel = -1;
    CContainerUI::RemoveAll();
}

bool CTabLayoutUI::SelectItem(int iIndex)
{
    if (iIndex < 0 || iIndex >= GetCount()) {
        return false;
    }
    m_iCurSel = iIndex;
    for (int i = 0; i < GetCount(); ++i) {
        GetItemAt(i)->SetVisible(i == iIndex);
    }
    NeedUpdate();
    return true;
}

bool CTabLayoutUI::SelectItem(CControlUI* pControl)
{
    return SelectItem(GetItemIndex(pControl));
}

void CTabLayoutUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue)
{
    if (pstrName != nullptr && pstrValue != nullptr && std::strcmp(pstrName, "selectedid") == 0) {
        m_iInitSel = Attr::ParseInt(pstrValue, 0);
        // When that page doesn't exist yet the selection is left empty, so AddAt shows the page
        // once that index is added.
        if (!SelectItem(m_iInitSel)) {
            m_iCurSel = -1;
        }
        return;
    }
    CContainerUI::SetAttribute(pstrName, pstrValue);
}

} // namespace DuiLib
