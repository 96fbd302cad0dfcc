/*
 * A list row with one text per column. m_texts keeps the strings as given and m_shown their
 * QString conversions. Both vectors are resized together, so an index names the same column in
 * each. PaintText draws each converted text in the list's column range, spanning the row's height.
 */
#include "toolkit/CListTextElementUI.h"

#include "toolkit/AnsiText.h"

#include <cstring>

namespace DuiLib {

LPCTSTR CListTextElementUI::GetClass() const
{
    return "ListTextElement";
}

LPVOID CListTextElementUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName != nullptr && std::strcmp(pstrName, "ListTextElement") == 0) {
        return this;
    }
    return CListLabelElementUI::GetInterface(pstrName);
}

std::string CListTextElementUI::GetText(int iIndex) const
{
    if (iIndex < 0 || iIndex >= static_cast<int>(m_texts.size())) {
        return {};
    }
    return m_texts[static_cast<size_t>(iIndex)];
}

void CListTextElementUI::SetText(int iIndex, std::string_view text)
{
    // Indexes outside 0..255 are ignored, so a row holds at most 256 columns. Setting column 3 on
    // an empty row grows both vectors to 4 and leaves columns 0 to 2 empty.
    if (iIndex < 0 || iIndex > 255) {
        return;
    }
    size_t index = static_cast<size_t>(iIndex);
    if (m_texts.size() <= index) {
        m_texts.resize(index + 1);
        m_shown.resize(index + 1);
    }
    m_texts[index] = std::string(text);
    m_shown[index] = AnsiToQString(text);
    Invalidate();
}

void CListTextElementUI::PaintText(QPainter& painter)
{
    const std::vector<RECT> none;
    const std::vector<RECT>& columns = m_pOwner != nullptr ? m_pOwner->GetListInfo().columns : none;
    if (columns.empty()) {
        // Without an owner or header columns, only the first column's text is drawn across the
        // row, or the inherited single text if no column text was set.
        DrawRowText(painter, m_rcItem, m_shown.empty() ? m_textShown : m_shown.front());
        return;
    }
    // A column is drawn only when it has both a header column and a text; texts beyond the
    // header's count are skipped.
    for (size_t i = 0; i < columns.size() && i < m_shown.size(); ++i) {
        // Columns from GetListInfo carry only x ranges (top and bottom are 0), so the row supplies
        // the vertical extent.
        DrawRowText(
            painter, RECT {columns[i].left, m_rcItem.top, columns[i].right, m_rcItem.bottom}, m_shown[i]);
    }
}

} // namespace DuiLib
