#pragma once

#include "toolkit/CContainerUI.h"

namespace DuiLib {

// Shows one of its children (pages) at a time.
class CTabLayoutUI : public CContainerUI {
public:
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;

    bool AddAt(CControlUI* pControl, int iIndex) override;
    bool RemoveAt(int iIndex, bool bDoNotDestroy = false) override;
    void RemoveAll() override;

    // The index of the page shown, -1 when there is none.
    int GetCurSel() const { return m_iCurSel; }
    // Shows page `iIndex`. Sends no notification. Returns false for an index
    // out of range.
    bool SelectItem(int iIndex);
    bool SelectItem(CControlUI* pControl);

    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;

private:
    int m_iCurSel = -1;
    int m_iInitSel = 0; // "selectedid": the page shown once it is added
};

} // namespace DuiLib
