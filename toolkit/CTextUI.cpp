/*
 * A label that answers to "Text" in GetInterface and passes other names to CLabelUI.
 */
#include "toolkit/CTextUI.h"

#include <cstring>

namespace DuiLib {

LPCTSTR CTextUI::GetClass() const
{
    return "Text";
}

LPVOID CTextUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName != nullptr && std::strcmp(pstrName, "Text") == 0) {
        return this;
    }
    return CLabelUI::GetInterface(pstrName);
}

} // namespace DuiLib
