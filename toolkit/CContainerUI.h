#pragma once

#include "toolkit/CControlUI.h"

#include <vector>

namespace DuiLib {

// A control holding other controls. The plain container gives every child
// its inner rectangle (inset removed), or the child's fixed size from the
// top-left corner; floating children sit at their own offset. Children are
// owned: removing one destroys it (after the current event has finished,
// when the container belongs to a window).
class CContainerUI : public CControlUI {
public:
    CContainerUI();
    ~CContainerUI() override;

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;

    virtual CControlUI* GetItemAt(int iIndex) const;
    virtual int GetItemIndex(CControlUI* pControl) const;
    bool SetItemIndex(CControlUI* pControl, int iIndex);
    virtual int GetCount() const;
    // Takes ownership of the control. Returns false for null.
    virtual bool Add(CControlUI* pControl);
    virtual bool AddAt(CControlUI* pControl, int iIndex);
    // Removes the control; destroys it unless bDoNotDestroy (the caller then
    // owns it). Returns false when it is not a child.
    virtual bool Remove(CControlUI* pControl, bool bDoNotDestroy = false);
    virtual bool RemoveAt(int iIndex, bool bDoNotDestroy = false);
    virtual void RemoveAll();

    RECT GetInset() const { return m_rcInset; }
    void SetInset(RECT rcInset);
    int GetChildPadding() const { return m_iChildPadding; }
    void SetChildPadding(int iPadding);
    // DT_LEFT / DT_CENTER / DT_RIGHT for children narrower than the container.
    UINT GetChildAlign() const { return m_uChildAlign; }
    void SetChildAlign(UINT uAlign);
    // DT_TOP / DT_VCENTER / DT_BOTTOM for children lower than the container.
    UINT GetChildVAlign() const { return m_uChildVAlign; }
    void SetChildVAlign(UINT uAlign);
    bool IsMouseChildEnabled() const { return m_bMouseChildEnabled; }
    void SetMouseChildEnabled(bool bEnable = true) { m_bMouseChildEnabled = bEnable; }
    bool IsAutoDestroy() const { return m_bAutoDestroy; }
    void SetAutoDestroy(bool bAuto) { m_bAutoDestroy = bAuto; }

    // Vertical scrolling of children that do not fit ("vscrollbar").
    bool IsVScrollEnabled() const { return m_bVScroll; }
    void EnableVScroll(bool bEnable = true);
    int GetScrollPos() const { return m_scrollY; }
    int GetScrollRange() const;
    void SetScrollPos(int y);
    // Scrolls so that the child is fully shown.
    void EnsureVisible(CControlUI* pControl);

    void SetVisible(bool bVisible = true) override;
    void SetInternVisible(bool bVisible = true) override;
    void SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit = true) override;
    CControlUI* FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags) override;
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    void DoPaint(QPainter& painter, const RECT& rcPaint) override;
    void DoEvent(TEventUI& event) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;

protected:
    // The rectangle children are laid out in: the control minus its inset.
    RECT InnerRect() const;
    // Places a floating child at its offset from this control's corner.
    void SetFloatPos(CControlUI* pControl);
    // Detaches a child from the window and destroys it (unless kept).
    void DisposeChild(CControlUI* pControl, bool bDoNotDestroy);
    void PaintScrollBar(QPainter& painter);

    std::vector<CControlUI*> m_items;
    RECT m_rcInset {};
    int m_iChildPadding = 0;
    UINT m_uChildAlign = DT_LEFT;
    UINT m_uChildVAlign = DT_TOP;
    bool m_bMouseChildEnabled = true;
    bool m_bAutoDestroy = true;
    bool m_bVScroll = false;
    int m_scrollY = 0;
    int m_contentHeight = 0;
};

} // namespace DuiLib
