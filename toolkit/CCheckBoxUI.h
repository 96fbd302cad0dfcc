#pragma once

#include "toolkit/COptionUI.h"

namespace DuiLib {

// An option that never joins a group: a check box.
class CCheckBoxUI : public COptionUI {
public:
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
};

} // namespace DuiLib
