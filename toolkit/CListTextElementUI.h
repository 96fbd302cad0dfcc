#pragma once

#include "toolkit/CListLabelElementUI.h"

#include <QString>
#include <string>
#include <vector>

namespace DuiLib {

// A list row with one text per column; the columns are the list header's.
class CListTextElementUI : public CListLabelElementUI {
public:
    LPCTSTR GetClass() const override;
    LPVOID GetInterface(LPCTSTR pstrName) override;

    using CListLabelElementUI::GetText;
    using CListLabelElementUI::SetText;
    // The text of column iIndex; empty for a column without text.
    std::string GetText(int iIndex) const;
    void SetText(int iIndex, std::string_view text);

    void PaintText(QPainter& painter) override;

private:
    std::vector<std::string> m_texts;
    std::vector<QString> m_shown;
};

} // namespace DuiLib
