/*
 * The header row of a list: a horizontal layout reporting no width of its own and its fixed
 * height, or 24 pixels when no height is set.
 */
#include "toolkit/CListHeaderUI.h"

#include <cstring>

namespace DuiLib {

LPCTSTR CListHeaderUI::GetClass() const
{
    return "ListHeader";
}

LPVOID CListHeaderUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName != nullptr && std::strcmp(pstrName, "ListHeader") == 0) {
        return this;
    }
    return CHorizontalLayoutUI::GetInterface(pstrName);
}

SIZE CListHeaderUI::EstimateSize(SIZE)
{
    return SIZE {0, m_cxyFixed.cy > 0 ? m_cxyFixed.cy : 24};
}

} // namespace DuiLib
