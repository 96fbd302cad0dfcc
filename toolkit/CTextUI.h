#pragma once

#include "toolkit/CLabelUI.h"

namespace DuiLib {

// A label under the class name "Text"; skins use it for value texts.
class CTextUI : public CLabelUI {
public:
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;
};

} // namespace DuiLib
