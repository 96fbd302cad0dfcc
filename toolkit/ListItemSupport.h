#pragma once

#include "toolkit/IListUI.h"
#include "toolkit/UIInterfaces.h"

#include <string_view>

class QPainter;

namespace DuiLib {

class CContainerUI;
class CControlUI;

// What every kind of list row does the same way: selection by mouse,
// "itemclick" and "itemactivate", navigation keys going to the list, the hot
// look, and the row background.
class ListItemSupport {
public:
    // Handles a row event. Returns false for events the row leaves to its
    // own base class.
    static bool HandleEvent(CControlUI& row, IListItemUI& item, bool& hot, TEventUI& event);

    // The row background for its state (selected, hot, alternate rows) and
    // the line under it.
    static void PaintBackground(
        QPainter& painter, const RECT& rc, const TListInfoUI& info, int index, bool selected, bool hot);

    // The text colour for the row's state.
    static DWORD TextColor(const TListInfoUI& info, bool selected, bool hot, bool enabled);

    // Applies a row look attribute of a list or combo ("itemfont",
    // "itemtextcolor", "itemheight", ...). Returns false for other names.
    static bool SetInfoAttribute(TListInfoUI& info, std::string_view name, std::string_view value);

    // The row interface of a control, or null.
    static IListItemUI* AsItem(CControlUI* control);

    // Keeps the rows' indexes, their owner and the owner's selection right
    // after a row was inserted at `index` of `rows`.
    static void RowInserted(const CContainerUI& rows, IListOwnerUI* owner, int index, int& curSel);
    // The same after the row at `index` was removed.
    static void RowRemoved(const CContainerUI& rows, int index, int& curSel);
    // Moves the selected look from row curSel to row `index`, which becomes
    // curSel.
    static void MoveSelection(const CContainerUI& rows, int& curSel, int index);

    // The height a row asks for: its own, or the list's row height.
    static int RowHeight(const CControlUI& row, IListOwnerUI* owner);
};

} // namespace DuiLib
