#pragma once

#include "toolkit/CBoxLayoutUI.h"

namespace DuiLib {

// Children from left to right.
class CHorizontalLayoutUI : public CBoxLayoutUI {
public:
    CHorizontalLayoutUI();
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
};

} // namespace DuiLib
