#pragma once

#include "toolkit/CLabelUI.h"

namespace DuiLib {

// One column caption; its width is the column's width (0 takes the rest).
class CListHeaderItemUI : public CLabelUI {
public:
    CListHeaderItemUI();
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
};

} // namespace DuiLib
