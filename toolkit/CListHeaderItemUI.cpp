/*
 * A column caption label that differs from CLabelUI only in centring its single-line text by
 * default; "ListHeaderItem" matches here, and other names go to the label.
 */
#include "toolkit/CListHeaderItemUI.h"

#include <cstring>

namespace DuiLib {

CListHeaderItemUI::CListHeaderItemUI()
{
    m_uTextStyle = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
}

LPCTSTR CListHeaderItemUI::GetClass() const
{
    return "ListHeaderItem";
}

LPVOID CListHeaderItemUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName != nullptr && std::strcmp(pstrName, "ListHeaderItem") == 0) {
        return this;
    }
    return CLabelUI::GetInterface(pstrName);
}

} // namespace DuiLib
