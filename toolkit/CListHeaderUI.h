#pragma once

#include "toolkit/CHorizontalLayoutUI.h"

namespace DuiLib {

// The column captions of a list; its items' widths make the columns.
class CListHeaderUI : public CHorizontalLayoutUI {
public:
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    // Its own height, 24 when it has none.
    SIZE EstimateSize(SIZE szAvailable) override;
};

} // namespace DuiLib
