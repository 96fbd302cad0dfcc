/*
 * A selection box built as a container whose children are the list rows: the box itself lays out
 * and paints no child, and the rows are shown only through a separate drop control (m_drop) that
 * the window's paint manager displays as an overlay. The combo owns that drop control and attaches
 * it to its own window only when opening; IsDropListShown simply asks whether the manager's
 * current overlay is it. The selected index m_iCurSel is handed to ListItemSupport on every
 * insert, removal and selection change, and SelectItem sends "itemselect" only when asked to.
 * Painting picks one state image by priority, draws an arrow when that image draws nothing, then
 * the selected item's text.
 */
#include "toolkit/CComboUI.h"

#include "toolkit/AnsiText.h"
#include "toolkit/AttributeParse.h"
#include "toolkit/CComboDropUI.h"
#include "toolkit/CPaintManagerUI.h"
#include "toolkit/ListItemSupport.h"
#include "toolkit/TextPainter.h"

#include <QPainter>
#include <cstring>

namespace DuiLib {

CComboUI::CComboUI()
    : m_drop(std::make_unique<CComboDropUI>(this))
{
    // An opaque grey (alpha in the top byte), so the box has a visible outline before any
    // attribute is applied.
    m_dwBorderColor = 0xFFA0A0A0;
}

CComboUI::~CComboUI()
{
    // The overlay is closed while m_pManager is still set, so the drop control is off the window
    // before m_drop frees it with the combo.
    ShowDropList(false);
    m_drop->SetManager(nullptr, nullptr, false);
}

void CComboUI::SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit)
{
    // The drop list belongs to the window the combo is in.
    if (pManager != m_pManager) {
        // This runs before the base call replaces m_pManager, so the overlay closed and the drop
        // detached are those of the old window.
        ShowDropList(false);
        m_drop->SetManager(nullptr, nullptr, false);
    }
    // The base call reaches only m_items; the drop control is not among them and gets a manager
    // only when ShowDropList opens it.
    CContainerUI::SetManager(pManager, pParent, bInit);
}

LPCTSTR CComboUI::GetClass() const
{
    return "Combo";
}

LPVOID CComboUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName != nullptr) {
        if (std::strcmp(pstrName, "Combo") == 0) {
            return this;
        }
        if (std::strcmp(pstrName, "IListOwner") == 0) {
            return static_cast<IListOwnerUI*>(this);
        }
    }
    return CContainerUI::GetInterface(pstrName);
}

UINT CComboUI::GetControlFlags() const
{
    // Only an enabled combo takes part in tab focus.
    return IsEnabled() ? UIFLAG_TABSTOP : 0;
}

bool CComboUI::AddAt(CControlUI* pControl, int iIndex)
{
    if (!CContainerUI::AddAt(pControl, iIndex)) {
        return false;
    }
    // Runs only after the base insert succeeded, so the new row already sits at iIndex when the
    // selection helper sees it.
    ListItemSupport::RowInserted(*this, this, iIndex, m_iCurSel);
    Invalidate();
    return true;
}

bool CComboUI::RemoveAt(int iIndex, bool bDoNotDestroy)
{
    if (!CContainerUI::RemoveAt(iIndex, bDoNotDestroy)) {
        return false;
    }
    ListItemSupport::RowRemoved(*this, iIndex, m_iCurSel);
    return true;
}

void CComboUI::RemoveAll()
{
    ShowDropList(false);
    // The selection is cleared before the rows go, so GetText and painting never look up an item
    // that no longer exists.
    m_iCurSel = -1;
    CContainerUI::RemoveAll();
}

std::string CComboUI::GetText() const
{
    CControlUI* item = GetItemAt(m_iCurSel);
    return item != nullptr ? item->GetText() : std::string();
}

bool CComboUI::SelectItem(int iIndex, bool bTakeFocus, bool bTriggerEvent)
{
    // -1 is accepted and clears the selection; with 3 items, 3 and -2 are refused while -1, 0, 1
    // and 2 pass.
    if (iIndex < -1 || iIndex >= GetCount()) {
        return false;
    }
    if (bTakeFocus) {
        SetFocus();
    }
    // Focus may still be taken above, but re-selecting the current item changes nothing and sends
    // no notification.
    if (iIndex == m_iCurSel) {
        return true;
    }
    // The old index is kept before MoveSelection changes m_iCurSel, because it goes out as lParam.
    int old = m_iCurSel;
    ListItemSupport::MoveSelection(*this, m_iCurSel, iIndex);
    Invalidate();
    if (bTriggerEvent && m_pManager != nullptr) {
        m_pManager->SendNotify(this, "itemselect", static_cast<WPARAM>(iIndex), static_cast<LPARAM>(old));
    }
    return true;
}

void CComboUI::ShowDropList(bool bShow)
{
    if (m_pManager == nullptr) {
        return;
    }
    if (!bShow) {
        if (IsDropListShown()) {
            m_pManager->CloseOverlay();
        }
        return;
    }
    // Closing needs no checks beyond the overlay test; opening is refused for a disabled or empty
    // combo.
    if (!IsEnabled() || GetCount() == 0) {
        return;
    }
    // The drop control gets this window with the combo as parent before Open places it, and bInit
    // is false so it is not registered or initialised as a control of the window.
    m_drop->SetManager(m_pManager, this, false);
    m_drop->Open();
    m_pManager->ShowOverlay(m_drop.get(), this);
}

bool CComboUI::IsDropListShown() const
{
    // The list counts as shown only while this combo's drop control is the manager's current
    // overlay; another overlay replacing it reads as closed.
    return m_pManager != nullptr && m_pManager->GetOverlay() == m_drop.get();
}

void CComboUI::SetTextColor(DWORD color)
{
    m_dwTextColor = color;
    Invalidate();
}

void CComboUI::SetFont(int index)
{
    m_iFont = index;
    Invalidate();
}

void CComboUI::SetTextPadding(RECT rc)
{
    m_rcTextPadding = rc;
    Invalidate();
}

void CComboUI::SetEnabled(bool bEnable)
{
    CContainerUI::SetEnabled(bEnable);
    if (!bEnable) {
        ShowDropList(false);
    }
}

CControlUI* CComboUI::FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags)
{
    // The items live in the drop list, not in the box: for the mouse the box
    // is one control.
    if ((uFlags & UIFIND_HITTEST) != 0) {
        return CControlUI::FindControl(Proc, pData, uFlags);
    }
    // Searches that are not hit tests, such as by name, still reach the items.
    return CContainerUI::FindControl(Proc, pData, uFlags);
}

void CComboUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    // Skips CContainerUI::SetPos, so the items are not laid out inside the box.
    CControlUI::SetPos(rc, bNeedInvalidate);
}

void CComboUI::DoEvent(TEventUI& event)
{
    switch (event.Type) {
    case UIEVENT_BUTTONDOWN:
    case UIEVENT_DBLCLICK:
        if (IsEnabled()) {
            // A press toggles: it opens a closed list and closes an open one.
            ShowDropList(!IsDropListShown());
        }
        return;
    // Swallowed so they never reach the container or parent handlers.
    case UIEVENT_BUTTONUP:
    case UIEVENT_MOUSEMOVE:
        return;
    case UIEVENT_MOUSEENTER:
    case UIEVENT_MOUSELEAVE:
        // Entering marks the box hot only when enabled; leaving always clears it.
        m_bHot = event.Type == UIEVENT_MOUSEENTER && IsEnabled();
        Invalidate();
        return;
    case UIEVENT_KEYDOWN:
        if (!IsEnabled()) {
            break;
        }
        if (event.chKey == VK_UP || event.chKey == VK_DOWN) {
            // From no selection (-1) Down picks item 0; from item 0 Up gives -1, which is out of
            // range, so nothing happens. Moves made here always notify.
            int target = m_iCurSel + (event.chKey == VK_UP ? -1 : 1);
            if (target >= 0 && target < GetCount()) {
                SelectItem(target, false, true);
            }
            return;
        }
        // These keys only open the list; unlike a click they never close it.
        if (event.chKey == VK_RETURN || event.chKey == VK_SPACE || event.chKey == VK_F4) {
            ShowDropList(true);
            return;
        }
        break;
    // The wheel neither scrolls nor changes the selection while the box has it.
    case UIEVENT_SCROLLWHEEL:
        return;
    default:
        break;
    }
    // Focus, timer and unhandled keys, including keys while disabled, go through the container's
    // handling.
    CContainerUI::DoEvent(event);
}

void CComboUI::PaintArrow(QPainter& painter)
{
    // The arrow sits 10 px from the right edge, centred vertically; for right 200, top 0, bottom
    // 24 the triangle is (186,10), (194,10), (190,15), inside the default 20 px right text
    // padding.
    int cx = m_rcItem.right - 10;
    int cy = (m_rcItem.top + m_rcItem.bottom) / 2;
    QPolygonF arrow({QPointF(cx - 4, cy - 2), QPointF(cx + 4, cy - 2), QPointF(cx, cy + 3)});
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(IsEnabled() ? 0xFF606060 : 0xFFB0B0B0));
    painter.drawPolygon(arrow);
    // Antialiasing is switched off again so later drawing keeps the painter's crisp default.
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void CComboUI::DoPaint(QPainter& painter, const RECT& rcPaint)
{
    // Nothing is drawn when the paint region misses the control.
    if (std::max(rcPaint.left, m_rcItem.left) >= std::min(rcPaint.right, m_rcItem.right)
        || std::max(rcPaint.top, m_rcItem.top) >= std::min(rcPaint.bottom, m_rcItem.bottom)) {
        return;
    }
    PaintBkColor(painter);
    PaintBkImage(painter);
    // Disabled wins over pushed (list open), then hot, then focused; a state whose image is empty
    // falls through to the next, ending at the normal image.
    const ImageAttribute* image = &m_normalImage;
    if (!IsEnabled() && !m_disabledImage.IsEmpty()) {
        image = &m_disabledImage;
    } else if (IsDropListShown() && !m_pushedImage.IsEmpty()) {
        image = &m_pushedImage;
    } else if (m_bHot && !m_hotImage.IsEmpty()) {
        image = &m_hotImage;
    } else if (IsFocused() && !m_focusedImage.IsEmpty()) {
        image = &m_focusedImage;
    }
    // The arrow is the fallback when the chosen image is empty or fails to draw.
    if (!DrawImage(painter, *image)) {
        PaintArrow(painter);
    }
    std::string selected = GetText();
    if (!selected.empty()) {
        RECT rc {m_rcItem.left + m_rcTextPadding.left, m_rcItem.top + m_rcTextPadding.top,
            m_rcItem.right - m_rcTextPadding.right, m_rcItem.bottom - m_rcTextPadding.bottom};
        // A colour of 0 means unset, so the manager's defaults apply for the current enabled
        // state.
        DWORD color = IsEnabled()
            ? (m_dwTextColor != 0 ? m_dwTextColor : CPaintManagerUI::kDefaultTextColor)
            : (m_dwDisabledTextColor != 0 ? m_dwDisabledTextColor : CPaintManagerUI::kDefaultDisabledColor);
        // A combo not yet in a window paints with the default font.
        QFont font = m_pManager != nullptr ? m_pManager->GetFont(m_iFont) : CPaintManagerUI::GetDefaultFont();
        TextPainter::Draw(
            painter, rc, AnsiToQString(selected), font, color, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    PaintBorder(painter);
}

void CComboUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue)
{
    if (pstrName == nullptr || pstrValue == nullptr) {
        return;
    }
    std::string_view name(pstrName);
    std::string_view value(pstrValue);
    // List-info attributes are tried first; a name they accept never reaches the checks below.
    if (ListItemSupport::SetInfoAttribute(m_info, name, value)) {
        Invalidate();
    } else if (name == "dropboxsize") {
        SetDropBoxSize(Attr::ParseSize(value));
    } else if (name == "textpadding") {
        SetTextPadding(Attr::ParseRect(value));
    } else if (name == "textcolor") {
        SetTextColor(Attr::ParseColor(value));
    } else if (name == "disabledtextcolor") {
        // Stored without a repaint, unlike textcolor.
        m_dwDisabledTextColor = Attr::ParseColor(value);
    } else if (name == "font") {
        SetFont(Attr::ParseInt(value, -1));
    } else if (name == "normalimage") {
        m_normalImage = ImageAttribute::Parse(value);
    } else if (name == "hotimage") {
        m_hotImage = ImageAttribute::Parse(value);
    } else if (name == "pushedimage") {
        m_pushedImage = ImageAttribute::Parse(value);
    } else if (name == "focusedimage") {
        m_focusedImage = ImageAttribute::Parse(value);
    } else if (name == "disabledimage") {
        m_disabledImage = ImageAttribute::Parse(value);
    } else {
        CContainerUI::SetAttribute(pstrName, pstrValue);
    }
}

} // namespace DuiLib
