/*
 * Shows a combo box's drop-down list: it draws the owner's items as fixed-height rows and turns
 * mouse and key input into a choice. It holds no items of its own: count, selection, row height,
 * font and colours are read from the owning CComboUI on each call. Its own state is m_first, the
 * top visible row, and m_hot, the highlighted row. Open must run before painting, because it sets
 * the position and both indexes. Choosing closes the list through the owner and then selects the
 * row.
 */
#include "toolkit/CComboDropUI.h"

#include "toolkit/AnsiText.h"
#include "toolkit/CComboUI.h"
#include "toolkit/CPaintManagerUI.h"
#include "toolkit/ListItemSupport.h"
#include "toolkit/TextPainter.h"

#include <QPainter>
#include <algorithm>

namespace DuiLib {

CComboDropUI::CComboDropUI(CComboUI* owner)
    : m_owner(owner)
{
    m_dwBackColor = 0xFFFFFFFF;
    m_dwBorderColor = 0xFF808080;
}

LPCTSTR CComboDropUI::GetClass() const
{
    return "ComboDrop";
}

int CComboDropUI::RowHeight() const
{
    // The height is at least 1, so the row divisions below never divide by zero.
    return std::max(1, m_owner->GetListInfo().nItemHeight);
}

int CComboDropUI::VisibleRows() const
{
    // Two pixels are subtracted for the one-pixel border at top and bottom. A height of 82 with
    // rows of 20 gives 4 rows, and there is never less than 1.
    return std::max(1, (GetHeight() - 2) / RowHeight());
}

void CComboDropUI::Open()
{
    RECT combo = m_owner->GetPos();
    SIZE box = m_owner->GetDropBoxSize();
    int width = box.cx > 0 ? box.cx : RectWidth(combo);
    int wanted = m_owner->GetCount() * RowHeight() + 2;
    // With 10 items of 20, wanted is 202. A drop box height of 150 cuts this to 150.
    int height = box.cy > 0 ? std::min(wanted, box.cy) : wanted;
    SIZE client = m_pManager != nullptr ? m_pManager->GetClientSize() : SIZE {0, 0};
    int top = combo.bottom;
    // The list opens below the combo. If it does not fit there but fits above, it flips above.
    // Otherwise it shrinks to the space below, keeping at least one row.
    if (top + height > client.cy && combo.top - height >= 0) {
        top = combo.top - height;
    } else if (top + height > client.cy) {
        height = std::max(RowHeight() + 2, client.cy - top);
    }
    m_rcItem = RECT {combo.left, top, combo.left + width, top + height};
    m_hot = m_owner->GetCurSel();
    // The list is scrolled so that the selection is the last visible row: selection 7, 4 visible
    // rows and 10 items give 4, showing rows 4 to 7. No selection (-1) clamps to 0.
    m_first = std::clamp(m_hot - VisibleRows() + 1, 0, std::max(0, m_owner->GetCount() - VisibleRows()));
    if (m_hot >= 0 && m_hot < m_first) {
        m_first = m_hot;
    }
}

RECT CComboDropUI::RowRect(int index) const
{
    int row = index - m_first;
    if (index < 0 || index >= m_owner->GetCount() || row < 0 || row >= VisibleRows()) {
        // Rows outside the item range or scrolled out of view get an empty rectangle.
        return {};
    }
    int top = m_rcItem.top + 1 + row * RowHeight();
    return RECT {m_rcItem.left + 1, top, m_rcItem.right - 1, top + RowHeight()};
}

int CComboDropUI::RowAt(POINT pt) const
{
    if (!PtInRect(m_rcItem, pt)) {
        return -1;
    }
    // The one-pixel top border is skipped. A point below the last item gives -1.
    int row = m_first + (pt.y - m_rcItem.top - 1) / RowHeight();
    return row >= 0 && row < m_owner->GetCount() ? row : -1;
}

void CComboDropUI::SetHot(int row)
{
    // A row of -1, a row out of range or the current row changes nothing, so Up on the first row
    // and Down on the last row are ignored.
    if (row < 0 || row >= m_owner->GetCount() || row == m_hot) {
        return;
    }
    m_hot = row;
    if (m_hot < m_first) {
        m_first = m_hot;
    } else if (m_hot >= m_first + VisibleRows()) {
        m_first = m_hot - VisibleRows() + 1;
    }
    Invalidate();
}

void CComboDropUI::Choose(int row)
{
    // The owner is read into a local before closing, so no member of this object is read after
    // ShowDropList.
    CComboUI* owner = m_owner;
    owner->ShowDropList(false);
    if (row >= 0) {
        owner->SelectItem(row, true, true);
    }
}

void CComboDropUI::DoEvent(TEventUI& event)
{
    switch (event.Type) {
    case UIEVENT_MOUSEMOVE:
        SetHot(RowAt(event.ptMouse));
        return;
    case UIEVENT_BUTTONUP:
        // A release outside every row does nothing and keeps the list open.
        if (int row = RowAt(event.ptMouse); row >= 0) {
            Choose(row);
        }
        return;
    case UIEVENT_SCROLLWHEEL: {
        // The wheel delta is a signed short in units of 120 per notch. A positive (upward) turn
        // moves the view up, and a partial notch below 120 moves nothing.
        int notches = static_cast<short>(HIWORD(event.wParam)) / 120;
        m_first = std::clamp(m_first - notches, 0, std::max(0, m_owner->GetCount() - VisibleRows()));
        Invalidate();
        return;
    }
    case UIEVENT_KEYDOWN:
        if (event.chKey == VK_UP) {
            SetHot(m_hot - 1);
        } else if (event.chKey == VK_DOWN) {
            SetHot(m_hot + 1);
        } else if (event.chKey == VK_RETURN) {
            // With no hot row (-1), Enter closes the list without selecting, because Choose skips
            // negative rows.
            Choose(m_hot);
        } else if (event.chKey == VK_ESCAPE) {
            m_owner->ShowDropList(false);
        }
        return;
    default:
        return;
    }
}

void CComboDropUI::DoPaint(QPainter& painter, const RECT& rcPaint)
{
    // Painting is skipped when the paint rectangle does not overlap the list.
    if (std::max(rcPaint.left, m_rcItem.left) >= std::min(rcPaint.right, m_rcItem.right)
        || std::max(rcPaint.top, m_rcItem.top) >= std::min(rcPaint.bottom, m_rcItem.bottom)) {
        return;
    }
    PaintBkColor(painter);
    const TListInfoUI& info = m_owner->GetListInfo();
    QFont font = m_pManager != nullptr ? m_pManager->GetFont(info.nFont) : CPaintManagerUI::GetDefaultFont();
    // The last page may hold fewer items than there are visible rows.
    int rows = std::min(VisibleRows(), m_owner->GetCount() - m_first);
    for (int i = 0; i < rows; ++i) {
        int index = m_first + i;
        CControlUI* item = m_owner->GetItemAt(index);
        RECT row = RowRect(index);
        bool selected = index == m_owner->GetCurSel();
        bool hot = index == m_hot;
        // A hot row is drawn as hot even when it is also selected.
        ListItemSupport::PaintBackground(painter, row, info, index, selected && !hot, hot);
        RECT text {row.left + info.rcTextPadding.left, row.top + info.rcTextPadding.top,
            row.right - info.rcTextPadding.right, row.bottom - info.rcTextPadding.bottom};
        // Item text is held as GBK and converted to Unicode for drawing.
        TextPainter::Draw(painter, text, AnsiToQString(item->GetText()), font,
            ListItemSupport::TextColor(info, selected, hot, item->IsEnabled()), info.uTextStyle);
    }
    // The border is drawn last, so the rows do not cover it.
    PaintBorder(painter);
}

} // namespace DuiLib
