/*
 * Registers a box layout that places its children in a row; "HorizontalLayout" matches in class
 * and interface queries, and other names fall through to CContainerUI.
 */
#include "toolkit/CHorizontalLayoutUI.h"

#include <cstring>

namespace DuiLib {

CHorizontalLayoutUI::CHorizontalLayoutUI()
    : CBoxLayoutUI(false)
{
}

LPCTSTR CHorizontalLayoutUI::GetClass() const
{
    return "HorizontalLayout";
}

LPVOID CHorizontalLayoutUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName != nullptr && std::strcmp(pstrName, "HorizontalLayout") == 0) {
        return this;
    }
    return CContainerUI::GetInterface(pstrName);
}

} // namespace DuiLib
