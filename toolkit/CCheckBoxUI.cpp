/*
 * Implements a check box as a COptionUI that drops any "group" attribute whatever its value, so it
 * never joins a group. The class name and the interface lookup answer "CheckBox", and every other
 * name goes to COptionUI.
 */
#include "toolkit/CCheckBoxUI.h"

#include <cstring>

namespace DuiLib {

LPCTSTR CCheckBoxUI::GetClass() const
{
    return "CheckBox";
}

LPVOID CCheckBoxUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName != nullptr && std::strcmp(pstrName, "CheckBox") == 0) {
        return this;
    }
    return COptionUI::GetInterface(pstrName);
}

void CCheckBoxUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue)
{
    if (pstrName != nullptr && std::strcmp(pstrName, "group") == 0) {
        return;
    }
    COptionUI::SetAttribute(pstrName, pstrValue);
}

} // namespace DuiLib
