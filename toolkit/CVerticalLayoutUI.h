#pragma once

#include "toolkit/CBoxLayoutUI.h"

namespace DuiLib {

// Children from top to bottom.
class CVerticalLayoutUI : public CBoxLayoutUI {
public:
    CVerticalLayoutUI();
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
};

} // namespace DuiLib
