#pragma once

#include "toolkit/CControlUI.h"

namespace DuiLib {

class CComboUI;

// The open drop list of a combo, drawn above the window's other controls
// (CPaintManagerUI::ShowOverlay). Rows follow the mouse; a click, or Enter,
// chooses the hot row; Escape closes.
class CComboDropUI : public CControlUI {
public:
    explicit CComboDropUI(CComboUI* owner);

    LPCTSTR GetClass() const override;
    // Places the list under the combo (above it when the window has no room
    // below) and makes the selected row the hot one.
    void Open();
    // Where row `index` is drawn; an empty rectangle when it is scrolled out.
    RECT RowRect(int index) const;

    void DoEvent(TEventUI& event) override;
    void DoPaint(QPainter& painter, const RECT& rcPaint) override;

private:
    int RowAt(POINT pt) const;
    int RowHeight() const;
    int VisibleRows() const;
    void SetHot(int row);
    void Choose(int row);

    CComboUI* m_owner;
    int m_hot = -1;
    int m_first = 0; // first row shown
};

} // namespace DuiLib
