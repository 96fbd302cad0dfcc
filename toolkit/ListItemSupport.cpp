/*
 * Holds the behaviour every list row shares; callers pass in their own state. HandleEvent turns
 * mouse and key events into selection, "itemclick" and "itemactivate" notifications, or forwarding
 * to the list. PaintBackground, TextColor and SetInfoAttribute read or fill the list's
 * TListInfoUI. RowInserted, RowRemoved and MoveSelection keep row indexes and the owner's curSel
 * in step with the container's children.
 */
#include "toolkit/ListItemSupport.h"

#include "toolkit/AttributeParse.h"
#include "toolkit/CContainerUI.h"
#include "toolkit/CControlUI.h"
#include "toolkit/CPaintManagerUI.h"

#include <QPainter>
#include <algorithm>

namespace DuiLib {

bool ListItemSupport::HandleEvent(CControlUI& row, IListItemUI& item, bool& hot, TEventUI& event)
{
    IListOwnerUI* owner = item.GetOwner();
    CPaintManagerUI* manager = row.GetManager();
    switch (event.Type) {
    case UIEVENT_BUTTONDOWN:
    case UIEVENT_RBUTTONDOWN:
        if (row.IsEnabled() && owner != nullptr) {
            // Right-button down selects the row just as the left button does.
            owner->SelectItem(item.GetIndex(), true, true);
        }
        return true;
    case UIEVENT_BUTTONUP:
        // "itemclick" needs the release inside the row, so pressing on a row and dragging off it
        // does not count as a click.
        if (row.IsEnabled() && manager != nullptr && PtInRect(row.GetPos(), event.ptMouse)) {
            manager->SendNotify(&row, "itemclick");
        }
        return true;
    case UIEVENT_DBLCLICK:
        if (row.IsEnabled() && manager != nullptr) {
            manager->SendNotify(&row, "itemactivate");
        }
        return true;
    case UIEVENT_KEYDOWN:
    case UIEVENT_SCROLLWHEEL:
        if (owner != nullptr) {
            // Keys and the wheel go to the owner's control, so the list scrolls and navigates
            // while they arrive at a row.
            owner->GetOwnerControl()->DoEvent(event);
        }
        return true;
    case UIEVENT_MOUSEENTER:
    case UIEVENT_MOUSELEAVE:
        // Leaving always clears hot; entering sets it only for an enabled row.
        hot = event.Type == UIEVENT_MOUSEENTER && row.IsEnabled();
        row.Invalidate();
        return true;
    default:
        return false;
    }
}

void ListItemSupport::PaintBackground(
    QPainter& painter, const RECT& rc, const TListInfoUI& info, int index, bool selected, bool hot)
{
    QRect rect(rc.left, rc.top, RectWidth(rc), RectHeight(rc));
    DWORD color = 0;
    if (selected) {
        color = info.dwSelectedBkColor;
    } else if (hot) {
        color = info.dwHotBkColor;
    } else if (info.dwBkColor != 0 && (!info.bAlternateBk || index % 2 == 1)) {
        color = info.dwBkColor;
    }
    if (color != 0) {
        painter.fillRect(rect, QColor::fromRgba(color));
    }
    if (info.dwLineColor != 0) {
        // rect.bottom() is the last pixel row inside the row, so the line covers the row's own
        // bottom edge.
        painter.fillRect(
            QRect(rect.left(), rect.bottom(), rect.width(), 1), QColor::fromRgba(info.dwLineColor));
    }
}

DWORD ListItemSupport::TextColor(const TListInfoUI& info, bool selected, bool hot, bool enabled)
{
    if (!enabled) {
        // A disabled row uses the disabled colour even when it is 0; the selected and hot colours
        // are skipped when 0.
        return info.dwDisabledTextColor;
    }
    if (selected && info.dwSelectedTextColor != 0) {
        return info.dwSelectedTextColor;
    }
    if (hot && info.dwHotTextColor != 0) {
        return info.dwHotTextColor;
    }
    return info.dwTextColor != 0 ? info.dwTextColor : CPaintManagerUI::kDefaultTextColor;
}

bool ListItemSupport::SetInfoAttribute(TListInfoUI& info, std::string_view name, std::string_view value)
{
    if (name == "itemfont") {
        info.nFont = Attr::ParseInt(value, -1);
    } else if (name == "itemheight") {
        // Heights below 1 become 1; 24 is passed as the parse fallback.
        info.nItemHeight = std::max(1, Attr::ParseInt(value, 24));
    } else if (name == "itemalign") {
        info.uTextStyle = Attr::ParseTextAlign(value, info.uTextStyle);
    } else if (name == "itemtextpadding") {
        info.rcTextPadding = Attr::ParseRect(value);
    } else if (name == "itemtextcolor") {
        info.dwTextColor = Attr::ParseColor(value);
    } else if (name == "itembkcolor") {
        info.dwBkColor = Attr::ParseColor(value);
    } else if (name == "itemaltbk") {
        info.bAlternateBk = Attr::ParseBool(value);
    } else if (name == "itemselectedtextcolor") {
        info.dwSelectedTextColor = Attr::ParseColor(value);
    } else if (name == "itemselectedbkcolor") {
        info.dwSelectedBkColor = Attr::ParseColor(value);
    } else if (name == "itemhottextcolor") {
        info.dwHotTextColor = Attr::ParseColor(value);
    } else if (name == "itemhotbkcolor") {
        info.dwHotBkColor = Attr::ParseColor(value);
    } else if (name == "itemdisabledtextcolor") {
        info.dwDisabledTextColor = Attr::ParseColor(value);
    } else if (name == "itemlinecolor") {
        info.dwLineColor = Attr::ParseColor(value);
    } else {
        return false;
    }
    return true;
}

IListItemUI* ListItemSupport::AsItem(CControlUI* control)
{
    return control != nullptr ? static_cast<IListItemUI*>(control->GetInterface("ListItem")) : nullptr;
}

namespace {

void Reindex(const CContainerUI& rows, int from)
{
    // A child that is not a list item still takes its place in the count, so each item's index is
    // its position among all children.
    for (int i = std::max(0, from); i < rows.GetCount(); ++i) {
        if (IListItemUI* item = ListItemSupport::AsItem(rows.GetItemAt(i))) {
            item->SetIndex(i);
        }
    }
}

} // namespace

void ListItemSupport::RowInserted(const CContainerUI& rows, IListOwnerUI* owner, int index, int& curSel)
{
    if (IListItemUI* item = AsItem(rows.GetItemAt(index))) {
        item->SetOwner(owner);
    }
    Reindex(rows, index);
    // A selection at or after the insert point moves down one: curSel 3 with a row inserted at 2
    // or 3 becomes 4.
    if (curSel >= index) {
        ++curSel;
    }
}

void ListItemSupport::RowRemoved(const CContainerUI& rows, int index, int& curSel)
{
    // Called after the row is gone: removing the selected row clears the selection, and removing
    // row 2 while curSel is 5 makes it 4.
    if (index == curSel) {
        curSel = -1;
    } else if (index < curSel) {
        --curSel;
    }
    Reindex(rows, index);
}

void ListItemSupport::MoveSelection(const CContainerUI& rows, int& curSel, int index)
{
    if (IListItemUI* previous = AsItem(rows.GetItemAt(curSel))) {
        previous->Select(false);
    }
    curSel = index;
    if (IListItemUI* current = AsItem(rows.GetItemAt(index))) {
        current->Select(true);
    }
}

int ListItemSupport::RowHeight(const CControlUI& row, IListOwnerUI* owner)
{
    if (row.GetFixedHeight() > 0) {
        return row.GetFixedHeight();
    }
    return owner != nullptr ? owner->GetListInfo().nItemHeight : 24;
}

} // namespace DuiLib
