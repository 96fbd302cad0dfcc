/*
 * A box layout constructed with true. It answers to "VerticalLayout" and passes other names
 * straight to CContainerUI.
 */
#include "toolkit/CVerticalLayoutUI.h"

#include <cstring>

namespace DuiLib {

CVerticalLayoutUI::CVerticalLayoutUI()
    : CBoxLayoutUI(true)
{
}

LPCTSTR CVerticalLayoutUI::GetClass() const
{
    return "VerticalLayout";
}

LPVOID CVerticalLayoutUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName != nullptr && std::strcmp(pstrName, "VerticalLayout") == 0) {
        return this;
    }
    return CContainerUI::GetInterface(pstrName);
}

} // namespace DuiLib
