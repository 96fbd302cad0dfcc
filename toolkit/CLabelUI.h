#pragma once

#include "toolkit/CControlUI.h"

#include <QFont>

namespace DuiLib {

// A control showing a text: font, colours, alignment, padding, single or
// multiple lines, and optionally the simple markup of TextPainter::DrawHtml.
class CLabelUI : public CControlUI {
public:
    CLabelUI();

    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;

    // DT_ flags; the default is DT_LEFT | DT_VCENTER | DT_SINGLELINE.
    void SetTextStyle(UINT uStyle);
    UINT GetTextStyle() const { return m_uTextStyle; }
    // Word wrap on several lines instead of a single line.
    void SetMultiLine(bool bMultiLine = true);
    bool IsMultiLine() const { return (m_uTextStyle & DT_SINGLELINE) == 0; }
    void SetTextColor(DWORD dwTextColor);
    DWORD GetTextColor() const { return m_dwTextColor; }
    void SetDisabledTextColor(DWORD dwTextColor);
    DWORD GetDisabledTextColor() const { return m_dwDisabledTextColor; }
    // A font id of the window's skin; -1 is the default font.
    void SetFont(int index);
    int GetFont() const { return m_iFont; }
    RECT GetTextPadding() const { return m_rcTextPadding; }
    void SetTextPadding(RECT rc);
    bool IsShowHtml() const { return m_bShowHtml; }
    void SetShowHtml(bool bShowHtml = true);

    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void PaintText(QPainter& painter) override;

protected:
    // The font to draw with: the skin font, or the default font.
    QFont ResolveFont() const;
    // The rectangle the text goes in: the control minus the text padding.
    RECT TextRect() const;
    // Draws `text` (or the control's text when null) with the given colour.
    void DrawLabelText(QPainter& painter, const RECT& rc, DWORD color, const QString* text = nullptr);
    // The colour for the current state.
    virtual DWORD CurrentTextColor() const;

    UINT m_uTextStyle = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
    DWORD m_dwTextColor = 0;
    DWORD m_dwDisabledTextColor = 0;
    int m_iFont = -1;
    RECT m_rcTextPadding {};
    bool m_bShowHtml = false;
};

} // namespace DuiLib
