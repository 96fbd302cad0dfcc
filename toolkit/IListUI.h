#pragma once

#include "toolkit/WinDefs.h"

#include <vector>

namespace DuiLib {

class CControlUI;

// How the rows of a list (or the drop list of a combo) look.
struct TListInfoUI {
    std::vector<RECT> columns; // left/right of each column; empty: one column
    int nFont = -1;
    UINT uTextStyle = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
    RECT rcTextPadding {4, 0, 4, 0};
    int nItemHeight = 24;
    DWORD dwTextColor = 0xFF000000;
    DWORD dwBkColor = 0;
    bool bAlternateBk = false;
    DWORD dwSelectedTextColor = 0;
    DWORD dwSelectedBkColor = 0xFFCBE5FA;
    DWORD dwHotTextColor = 0;
    DWORD dwHotBkColor = 0xFFE8F3FC;
    DWORD dwDisabledTextColor = 0xFFA7A6AA;
    DWORD dwLineColor = 0;
};

// A control whose rows can be selected: a list or a combo.
class IListOwnerUI {
public:
    virtual ~IListOwnerUI() = default;
    virtual const TListInfoUI& GetListInfo() = 0;
    // The selected row, -1 when none.
    virtual int GetCurSel() const = 0;
    // Selects a row (-1: none). With bTakeFocus the owner takes the keyboard
    // focus; with bTriggerEvent and a change it sends "itemselect" (wParam
    // the new row, lParam the old one). Returns false for a row out of range.
    virtual bool SelectItem(int iIndex, bool bTakeFocus = false, bool bTriggerEvent = false) = 0;
    // The owner as a control (it receives the rows' navigation keys).
    virtual CControlUI* GetOwnerControl() = 0;
};

// A row of a list or combo.
class IListItemUI {
public:
    virtual ~IListItemUI() = default;
    virtual int GetIndex() const = 0;
    virtual void SetIndex(int iIndex) = 0;
    virtual IListOwnerUI* GetOwner() = 0;
    virtual void SetOwner(IListOwnerUI* pOwner) = 0;
    virtual bool IsSelected() const = 0;
    // Sets the row's selected look; the owner keeps the selection itself.
    virtual bool Select(bool bSelect = true) = 0;
};

} // namespace DuiLib
