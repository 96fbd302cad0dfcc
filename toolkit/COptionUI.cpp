/*
 * A button that keeps a selected state: a check box on its own, or a radio button in a named
 * group. Group membership lives in the paint manager; an option joins when it gets a manager with
 * bInit set or when its group changes, and leaves on a group change or on destruction. Selecting a
 * grouped option clears every other member. Activate selects or toggles the option and sends
 * "selectchanged". Painting uses the selected image, background and text colour when they are set,
 * and draws its own square or round indicator when none of the images or selected colours are set.
 */
#include "toolkit/COptionUI.h"

#include "toolkit/AttributeParse.h"
#include "toolkit/CPaintManagerUI.h"

#include <QPainter>
#include <cstring>

namespace DuiLib {

namespace {

// The indicator's side length and the gap before the text, in pixels.
constexpr int kIndicatorSize = 14;
constexpr int kIndicatorGap = 6;

} // namespace

COptionUI::COptionUI() = default;

COptionUI::~COptionUI()
{
    // Leaving the group keeps the manager's list free of a pointer to this destroyed option.
    if (m_pManager != nullptr && !m_sGroupName.empty()) {
        m_pManager->RemoveOptionGroup(m_sGroupName.c_str(), this);
    }
}

LPCTSTR COptionUI::GetClass() const
{
    return "Option";
}

LPVOID COptionUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName != nullptr && std::strcmp(pstrName, "Option") == 0) {
        return this;
    }
    return CButtonUI::GetInterface(pstrName);
}

void COptionUI::SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit)
{
    CButtonUI::SetManager(pManager, pParent, bInit);
    // Registration waits for init with a manager; SetGroup called before then only stores the
    // name.
    if (bInit && pManager != nullptr && !m_sGroupName.empty()) {
        pManager->AddOptionGroup(m_sGroupName.c_str(), this);
    }
}

void COptionUI::SetGroup(std::string_view group)
{
    // The same name returns early, so the option is not registered a second time.
    if (group == m_sGroupName) {
        return;
    }
    if (m_pManager != nullptr && !m_sGroupName.empty()) {
        m_pManager->RemoveOptionGroup(m_sGroupName.c_str(), this);
    }
    m_sGroupName = std::string(group);
    if (m_pManager != nullptr && !m_sGroupName.empty()) {
        m_pManager->AddOptionGroup(m_sGroupName.c_str(), this);
    }
    Selected(m_bSelected);
}

void COptionUI::Selected(bool bSelected, bool bTriggerEvent)
{
    // An unchanged state returns before any notification, so selecting an already selected option
    // sends no "selectchanged".
    if (m_bSelected == bSelected) {
        return;
    }
    m_bSelected = bSelected;
    // The selection is mirrored into the button state bits used by state painting.
    m_uButtonState = bSelected ? (m_uButtonState | UISTATE_SELECTED) : (m_uButtonState & ~UISTATE_SELECTED);
    Invalidate();
    if (bSelected && m_pManager != nullptr && !m_sGroupName.empty()) {
        if (const std::vector<CControlUI*>* group = m_pManager->GetOptionGroup(m_sGroupName.c_str())) {
            // The loop walks a copy of the group, so it does not depend on the manager's list
            // while the nested Selected calls run.
            std::vector<CControlUI*> members = *group;
            for (CControlUI* member : members) {
                if (member != this) {
                    // Every group member is cast to COptionUI; the nested call deselects, so it
                    // never reaches this group loop again.
                    static_cast<COptionUI*>(member)->Selected(false);
                }
            }
        }
    }
    if (bTriggerEvent && m_pManager != nullptr) {
        m_pManager->SendNotify(this, "selectchanged");
    }
}

bool COptionUI::Activate()
{
    if (!CButtonUI::Activate()) {
        return false;
    }
    if (!m_sGroupName.empty()) {
        // A grouped option only selects, so clicking an already selected radio leaves it selected
        // and silent; an ungrouped one toggles.
        Selected(true, true);
    } else {
        Selected(!m_bSelected, true);
    }
    return true;
}

void COptionUI::SetSelectedImage(std::string_view image)
{
    StoreImage(m_sSelectedImage, m_selectedImage, image);
    Invalidate();
}

void COptionUI::SetSelectedHotImage(std::string_view image)
{
    StoreImage(m_sSelectedHotImage, m_selectedHotImage, image);
    Invalidate();
}

void COptionUI::SetSelectedTextColor(DWORD color)
{
    m_dwSelectedTextColor = color;
    Invalidate();
}

void COptionUI::SetSelectedBkColor(DWORD color)
{
    m_dwSelectedBkColor = color;
    Invalidate();
}

void COptionUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue)
{
    if (pstrName == nullptr || pstrValue == nullptr) {
        return;
    }
    std::string_view name(pstrName);
    std::string_view value(pstrValue);
    if (name == "group") {
        SetGroup(value);
    } else if (name == "selected") {
        Selected(Attr::ParseBool(value));
    } else if (name == "selectedimage") {
        SetSelectedImage(value);
    } else if (name == "selectedhotimage") {
        SetSelectedHotImage(value);
    } else if (name == "selectedtextcolor") {
        SetSelectedTextColor(Attr::ParseColor(value));
    } else if (name == "selectedbkcolor") {
        SetSelectedBkColor(Attr::ParseColor(value));
    } else {
        CButtonUI::SetAttribute(pstrName, pstrValue);
    }
}

DWORD COptionUI::CurrentTextColor() const
{
    // The selected text colour applies only while the option is enabled and selected; otherwise
    // the button's colours are used.
    if (m_bSelected && IsEnabled() && m_dwSelectedTextColor != 0) {
        return m_dwSelectedTextColor;
    }
    return CButtonUI::CurrentTextColor();
}

void COptionUI::PaintBkColor(QPainter& painter)
{
    // A selected background colour replaces the button's background painting entirely.
    if (m_bSelected && m_dwSelectedBkColor != 0) {
        painter.fillRect(QRect(m_rcItem.left, m_rcItem.top, GetWidth(), GetHeight()),
            QColor::fromRgba(m_dwSelectedBkColor));
        return;
    }
    CButtonUI::PaintBkColor(painter);
}

bool COptionUI::DrawsIndicator() const
{
    // The indicator is drawn only when there is no normal, selected or background image and no
    // selected colour.
    return m_normalImage.IsEmpty() && m_selectedImage.IsEmpty() && m_bkImage.IsEmpty()
        && m_dwSelectedBkColor == 0 && m_dwSelectedTextColor == 0;
}

void COptionUI::PaintStatusImage(QPainter& painter)
{
    if (m_bSelected) {
        // A hot, selected option tries the selected hot image, then the selected image, then the
        // button's images, moving on each time DrawImage reports it drew nothing.
        if ((m_uButtonState & UISTATE_HOT) != 0 && DrawImage(painter, m_selectedHotImage)) {
            return;
        }
        if (DrawImage(painter, m_selectedImage)) {
            return;
        }
    }
    CButtonUI::PaintStatusImage(painter);
}

void COptionUI::PaintText(QPainter& painter)
{
    if (!DrawsIndicator()) {
        CButtonUI::PaintText(painter);
        return;
    }
    RECT text = TextRect();
    // The box sits at the text rectangle's left edge and is centred vertically in the item; the
    // 0.5 offsets put 1-pixel lines on pixel centres. For example, an item 30 tall places the box
    // at top + 8.5.
    QRectF box(text.left + 0.5, m_rcItem.top + (GetHeight() - kIndicatorSize) / 2 + 0.5, kIndicatorSize - 1,
        kIndicatorSize - 1);
    QColor pen = QColor::fromRgba(CurrentTextColor());
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(pen, 1));
    painter.setBrush(Qt::white);
    // Without a group the indicator is a square with a tick; with a group it is a circle with a
    // filled dot inset by 3.5.
    if (m_sGroupName.empty()) {
        painter.drawRect(box);
        if (m_bSelected) {
            painter.setPen(QPen(pen, 2));
            painter.drawPolyline(QPolygonF({QPointF(box.left() + 3, box.center().y()),
                QPointF(box.left() + 6, box.bottom() - 3), QPointF(box.right() - 2, box.top() + 3)}));
        }
    } else {
        painter.drawEllipse(box);
        if (m_bSelected) {
            painter.setBrush(pen);
            painter.drawEllipse(box.adjusted(3.5, 3.5, -3.5, -3.5));
        }
    }
    // Antialiasing is switched off again so the text and later painting are drawn without it.
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (m_textShown.isEmpty()) {
        return;
    }
    // The text starts past the indicator and the gap, 14 + 6 = 20 pixels further right.
    text.left += kIndicatorSize + kIndicatorGap;
    DrawLabelText(painter, text, CurrentTextColor());
}

} // namespace DuiLib
