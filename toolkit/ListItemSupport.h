#pragma once

#include "toolkit/IListUI.h"
#include "toolkit/UIInterfaces.h"

#include <string_view>

class QPainter;

namespace DuiLib {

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

    // The height a row asks for: its own, or the list's row height.
    static int RowHeight(const CControlUI& row, IListOwnerUI* owner);
};

} // namespace DuiLib
