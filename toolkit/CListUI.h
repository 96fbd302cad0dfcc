#pragma once

#include "toolkit/CVerticalLayoutUI.h"
#include "toolkit/IListUI.h"

namespace DuiLib {

class CListHeaderUI;

// A list: an optional header with the column captions, and below it the
// rows (list elements) in a scrolling body. The container operations (Add,
// GetCount, GetItemAt, Remove...) work on the rows. A click on a row selects
// it and sends "itemselect"; Up/Down/Home/End/PageUp/PageDown move the
// selection while the list has the focus.
class CListUI : public CVerticalLayoutUI, public IListOwnerUI {
public:
    CListUI();

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    UINT GetControlFlags() const override;

    // A ListHeader becomes the header; anything else a row.
    bool Add(CControlUI* pControl) override;
    bool AddAt(CControlUI* pControl, int iIndex) override;
    bool Remove(CControlUI* pControl, bool bDoNotDestroy = false) override;
    bool RemoveAt(int iIndex, bool bDoNotDestroy = false) override;
    void RemoveAll() override;
    int GetCount() const override;
    CControlUI* GetItemAt(int iIndex) const override;
    int GetItemIndex(CControlUI* pControl) const override;

    CListHeaderUI* GetHeader() const { return m_pHeader; }
    CContainerUI* GetList() const { return m_pBody; }

    const TListInfoUI& GetListInfo() override;
    int GetCurSel() const override { return m_iCurSel; }
    bool SelectItem(int iIndex, bool bTakeFocus = false, bool bTriggerEvent = false) override;
    CControlUI* GetOwnerControl() override { return this; }
    // Scrolls the row into view.
    void EnsureVisible(int iIndex);

    void SetItemFont(int index);
    void SetItemTextColor(DWORD color);
    void SetItemBkColor(DWORD color);
    void SetItemSelectedBkColor(DWORD color);
    void SetItemHotBkColor(DWORD color);
    void SetItemLineColor(DWORD color);
    void SetAlternateBk(bool bAlternate);

    void DoEvent(TEventUI& event) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;

private:
    // The next enabled, visible row from iIndex in one direction, or -1.
    int FindSelectable(int iIndex, bool bForward) const;

    CListHeaderUI* m_pHeader = nullptr;
    CContainerUI* m_pBody = nullptr;
    TListInfoUI m_info;
    int m_iCurSel = -1;
    bool m_bHeaderHidden = false;
};

} // namespace DuiLib
