#pragma once

#include "toolkit/CContainerUI.h"
#include "toolkit/IListUI.h"

#include <memory>

namespace DuiLib {

class CComboDropUI;

// A selection box: shows the selected item's text; a click opens the drop
// list of its items (ListLabelElement), where a click chooses one. Choosing
// an item, or Up/Down while the box has the focus, sends "itemselect"
// (wParam the new item, lParam the old one). Selecting from code sends
// nothing unless asked to.
class CComboUI : public CContainerUI, public IListOwnerUI {
public:
    CComboUI();
    ~CComboUI() override;

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    UINT GetControlFlags() const override;

    bool AddAt(CControlUI* pControl, int iIndex) override;
    bool RemoveAt(int iIndex, bool bDoNotDestroy = false) override;
    void RemoveAll() override;

    // The selected item's text, empty when nothing is selected.
    std::string GetText() const override;

    const TListInfoUI& GetListInfo() override { return m_info; }
    int GetCurSel() const override { return m_iCurSel; }
    bool SelectItem(int iIndex, bool bTakeFocus = false, bool bTriggerEvent = false) override;
    CControlUI* GetOwnerControl() override { return this; }

    // Opens or closes the drop list.
    void ShowDropList(bool bShow = true);
    bool IsDropListShown() const;
    SIZE GetDropBoxSize() const { return m_szDropBox; }
    void SetDropBoxSize(SIZE szDropBox) { m_szDropBox = szDropBox; }
    void SetTextColor(DWORD color);
    void SetFont(int index);
    void SetTextPadding(RECT rc);

    void SetEnabled(bool bEnable = true) override;
    void SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit = true) override;
    CControlUI* FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags) override;
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    void DoEvent(TEventUI& event) override;
    void DoPaint(QPainter& painter, const RECT& rcPaint) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;

private:
    void PaintArrow(QPainter& painter);

    TListInfoUI m_info;
    int m_iCurSel = -1;
    SIZE m_szDropBox {0, 150};
    int m_iFont = -1;
    DWORD m_dwTextColor = 0;
    DWORD m_dwDisabledTextColor = 0;
    RECT m_rcTextPadding {4, 0, 20, 0};
    ImageAttribute m_normalImage, m_hotImage, m_pushedImage, m_focusedImage, m_disabledImage;
    bool m_bHot = false;
    std::unique_ptr<CComboDropUI> m_drop;
};

} // namespace DuiLib
