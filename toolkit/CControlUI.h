#pragma once

#include "toolkit/ImageAttribute.h"
#include "toolkit/UIInterfaces.h"
#include "toolkit/WinDefs.h"

#include <QString>
#include <string>
#include <string_view>

class QPainter;

namespace DuiLib {

class CPaintManagerUI;

// The base of every control: a rectangle in its window's client area with a
// name, a text, colours, a background image, a border and a place in the
// layout. Controls are drawn and given input by their paint manager; setters
// change state and ask for a repaint (Invalidate), they never paint.
class CControlUI {
public:
    CControlUI();
    virtual ~CControlUI();
    CControlUI(const CControlUI&) = delete;
    CControlUI& operator=(const CControlUI&) = delete;

    // The class name, as the skin element that creates the control.
    virtual LPCTSTR GetClass() const;
    // Returns this control when it is of the named class (or a class it
    // derives from), null otherwise.
    virtual LPVOID GetInterface(LPCTSTR pstrName);
    // UIFLAG_ bits: whether Tab stops here, whether Enter is wanted.
    virtual UINT GetControlFlags() const;

    virtual std::string GetName() const { return m_sName; }
    virtual void SetName(std::string_view name);

    // The text, in the ANSI code page (GBK).
    virtual std::string GetText() const { return m_sText; }
    virtual void SetText(std::string_view text);

    std::string GetToolTip() const { return m_sToolTip; }
    void SetToolTip(std::string_view text) { m_sToolTip = std::string(text); }
    std::string GetUserData() const { return m_sUserData; }
    void SetUserData(std::string_view text) { m_sUserData = std::string(text); }
    UINT_PTR GetTag() const { return m_tag; }
    void SetTag(UINT_PTR tag) { m_tag = tag; }

    // Colours are ARGB (0xAARRGGBB); 0 means none.
    DWORD GetBkColor() const { return m_dwBackColor; }
    void SetBkColor(DWORD dwBackColor);
    // A second background colour makes a vertical gradient.
    DWORD GetBkColor2() const { return m_dwBackColor2; }
    void SetBkColor2(DWORD dwBackColor);
    DWORD GetBorderColor() const { return m_dwBorderColor; }
    void SetBorderColor(DWORD dwBorderColor);
    DWORD GetFocusBorderColor() const { return m_dwFocusBorderColor; }
    void SetFocusBorderColor(DWORD dwBorderColor);
    int GetBorderSize() const { return m_nBorderSize; }
    void SetBorderSize(int nSize);
    SIZE GetBorderRound() const { return m_cxyBorderRound; }
    void SetBorderRound(SIZE cxyRound);
    // An image attribute (see ImageAttribute); empty clears it.
    std::string GetBkImage() const { return m_sBkImage; }
    void SetBkImage(std::string_view image);

    // Position in the window's client area.
    virtual const RECT& GetPos() const { return m_rcItem; }
    virtual void SetPos(RECT rc, bool bNeedInvalidate = true);
    int GetWidth() const { return RectWidth(m_rcItem); }
    int GetHeight() const { return RectHeight(m_rcItem); }
    int GetX() const { return m_rcItem.left; }
    int GetY() const { return m_rcItem.top; }
    RECT GetPadding() const { return m_rcPadding; }
    void SetPadding(RECT rcPadding);
    // Offset of a floating control from its parent's top-left corner.
    SIZE GetFixedXY() const { return m_cXY; }
    void SetFixedXY(SIZE szXY);
    int GetFixedWidth() const { return m_cxyFixed.cx; }
    void SetFixedWidth(int cx);
    int GetFixedHeight() const { return m_cxyFixed.cy; }
    void SetFixedHeight(int cy);
    int GetMinWidth() const { return m_cxyMin.cx; }
    void SetMinWidth(int cx);
    int GetMaxWidth() const { return m_cxyMax.cx; }
    void SetMaxWidth(int cx);
    int GetMinHeight() const { return m_cxyMin.cy; }
    void SetMinHeight(int cy);
    int GetMaxHeight() const { return m_cxyMax.cy; }
    void SetMaxHeight(int cy);
    bool IsFloat() const { return m_bFloat; }
    void SetFloat(bool bFloat = true);
    // The size the control asks for in a layout; 0 in a direction stretches.
    virtual SIZE EstimateSize(SIZE szAvailable);

    // Shown when the control and all its parents are visible.
    virtual bool IsVisible() const { return m_bVisible && m_bInternVisible; }
    virtual void SetVisible(bool bVisible = true);
    // Visibility imposed by the parent (hidden parents, unselected tabs).
    virtual void SetInternVisible(bool bVisible = true);
    virtual bool IsEnabled() const { return m_bEnabled; }
    virtual void SetEnabled(bool bEnable = true);
    bool IsMouseEnabled() const { return m_bMouseEnabled; }
    void SetMouseEnabled(bool bEnable = true) { m_bMouseEnabled = bEnable; }
    bool IsKeyboardEnabled() const { return m_bKeyboardEnabled; }
    void SetKeyboardEnabled(bool bEnable = true) { m_bKeyboardEnabled = bEnable; }
    virtual bool IsFocused() const { return m_bFocused; }
    // Gives this control the keyboard focus of its window.
    virtual void SetFocus();

    // Performs the control's action as a click does. Returns false when the
    // control is hidden or disabled.
    virtual bool Activate();

    CPaintManagerUI* GetManager() const { return m_pManager; }
    // Attaches the control (and its children) to a paint manager; null
    // detaches. With bInit the control registers its name and runs DoInit.
    virtual void SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit = true);
    CControlUI* GetParent() const { return m_pParent; }

    // Walks the control and its children; returns the first control for
    // which `Proc` gives non-null.
    virtual CControlUI* FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags);

    void Invalidate();
    bool IsUpdateNeeded() const { return m_bUpdateNeeded; }
    void NeedUpdate();
    void NeedParentUpdate();

    virtual void DoInit();
    void Event(TEventUI& event);
    virtual void DoEvent(TEventUI& event);

    // Applies one skin attribute; unknown names are ignored.
    virtual void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue);
    // Applies an attribute list: name="value" pairs.
    void SetAttributeList(LPCTSTR pstrList);
    CControlUI* ApplyAttributeList(LPCTSTR pstrList);

    // Paints the control into `painter`; rcPaint is the part of the window
    // being repainted. Custom controls override this.
    virtual void DoPaint(QPainter& painter, const RECT& rcPaint);
    virtual void PaintBkColor(QPainter& painter);
    virtual void PaintBkImage(QPainter& painter);
    virtual void PaintStatusImage(QPainter& painter);
    virtual void PaintText(QPainter& painter);
    virtual void PaintBorder(QPainter& painter);

protected:
    // Draws an image attribute into the control; false when it is missing.
    bool DrawImage(QPainter& painter, const ImageAttribute& image);

    CPaintManagerUI* m_pManager = nullptr;
    CControlUI* m_pParent = nullptr;
    std::string m_sName;
    std::string m_sText;
    QString m_textShown; // m_sText converted once for painting
    std::string m_sToolTip;
    std::string m_sUserData;
    UINT_PTR m_tag = 0;
    RECT m_rcItem {};
    RECT m_rcPadding {};
    SIZE m_cXY {};
    SIZE m_cxyFixed {};
    SIZE m_cxyMin {};
    SIZE m_cxyMax {9999, 9999};
    bool m_bVisible = true;
    bool m_bInternVisible = true;
    bool m_bEnabled = true;
    bool m_bMouseEnabled = true;
    bool m_bKeyboardEnabled = true;
    bool m_bFocused = false;
    bool m_bFloat = false;
    bool m_bUpdateNeeded = true;
    DWORD m_dwBackColor = 0;
    DWORD m_dwBackColor2 = 0;
    DWORD m_dwBorderColor = 0;
    DWORD m_dwFocusBorderColor = 0;
    int m_nBorderSize = 1;
    SIZE m_cxyBorderRound {};
    std::string m_sBkImage;
    ImageAttribute m_bkImage;
};

} // namespace DuiLib
