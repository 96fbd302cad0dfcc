/*
 * Implements a button as a label with state bits: hot, pushed, captured and focused. DoEvent sets
 * these bits, and the paint methods read them to pick a colour and an image. A press inside the
 * control sets pushed and captured. Moves while captured toggle pushed, depending on whether the
 * pointer is inside. A release while captured clears both and activates the button if the pointer
 * is inside. Activation asks CControlUI::Activate first and then sends "click" through the paint
 * manager. Each setter stores its value and repaints. Image setters keep the raw text for the
 * getters and a parsed ImageAttribute for drawing.
 */
#include "toolkit/CButtonUI.h"

#include "toolkit/AttributeParse.h"
#include "toolkit/CPaintManagerUI.h"

#include <QPainter>
#include <cstring>

namespace DuiLib {

CButtonUI::CButtonUI() = default;

LPCTSTR CButtonUI::GetClass() const
{
    return "Button";
}

LPVOID CButtonUI::GetInterface(LPCTSTR pstrName)
{
    // The name must match exactly. A null or different name is passed to the label's lookup.
    if (pstrName != nullptr && std::strcmp(pstrName, "Button") == 0) {
        return this;
    }
    return CLabelUI::GetInterface(pstrName);
}

UINT CButtonUI::GetControlFlags() const
{
    // The button is a tab stop only while keyboard input is enabled for it.
    return IsKeyboardEnabled() ? UIFLAG_TABSTOP : 0;
}

bool CButtonUI::Activate()
{
    if (!CControlUI::Activate()) {
        return false;
    }
    // Without a manager, activation still succeeds but no "click" is sent.
    if (m_pManager != nullptr) {
        m_pManager->SendNotify(this, "click");
    }
    return true;
}

void CButtonUI::SetEnabled(bool bEnable)
{
    CControlUI::SetEnabled(bEnable);
    if (!bEnable) {
        // Hot, pushed and captured are cleared so that a button enabled again does not start
        // pressed and a release does not click it. The focused bit is kept.
        m_uButtonState &= ~(UISTATE_HOT | UISTATE_PUSHED | UISTATE_CAPTURED);
    }
}

void CButtonUI::StoreImage(std::string& text, ImageAttribute& parsed, std::string_view image)
{
    text = std::string(image);
    // The parsed form is built from the stored copy, so the ImageAttribute comes from the same
    // text the getter returns.
    parsed = ImageAttribute::Parse(text);
}

void CButtonUI::SetNormalImage(std::string_view image)
{
    StoreImage(m_sNormalImage, m_normalImage, image);
    Invalidate();
}

void CButtonUI::SetHotImage(std::string_view image)
{
    StoreImage(m_sHotImage, m_hotImage, image);
    Invalidate();
}

void CButtonUI::SetPushedImage(std::string_view image)
{
    StoreImage(m_sPushedImage, m_pushedImage, image);
    Invalidate();
}

void CButtonUI::SetFocusedImage(std::string_view image)
{
    StoreImage(m_sFocusedImage, m_focusedImage, image);
    Invalidate();
}

void CButtonUI::SetDisabledImage(std::string_view image)
{
    StoreImage(m_sDisabledImage, m_disabledImage, image);
    Invalidate();
}

void CButtonUI::SetHotTextColor(DWORD color)
{
    m_dwHotTextColor = color;
    Invalidate();
}

void CButtonUI::SetPushedTextColor(DWORD color)
{
    m_dwPushedTextColor = color;
    Invalidate();
}

void CButtonUI::SetFocusedTextColor(DWORD color)
{
    m_dwFocusedTextColor = color;
    Invalidate();
}

void CButtonUI::SetHotBkColor(DWORD color)
{
    m_dwHotBkColor = color;
    Invalidate();
}

void CButtonUI::SetPushedBkColor(DWORD color)
{
    m_dwPushedBkColor = color;
    Invalidate();
}

void CButtonUI::SetStateBits(UINT bits, bool on)
{
    // For state HOT with bits PUSHED on, the result is HOT|PUSHED. An unchanged state returns
    // early, so repeated mouse moves do not repaint.
    UINT state = on ? (m_uButtonState | bits) : (m_uButtonState & ~bits);
    if (state == m_uButtonState) {
        return;
    }
    m_uButtonState = state;
    Invalidate();
}

void CButtonUI::DoEvent(TEventUI& event)
{
    switch (event.Type) {
    case UIEVENT_SETFOCUS:
    case UIEVENT_KILLFOCUS:
        // The focus change is also passed to the label, after the bit is updated.
        SetStateBits(UISTATE_FOCUSED, event.Type == UIEVENT_SETFOCUS);
        CLabelUI::DoEvent(event);
        return;
    case UIEVENT_KEYDOWN:
        // Space and Enter are taken only when keyboard input is enabled. Other keys go to the
        // label.
        if (IsKeyboardEnabled() && (event.chKey == VK_SPACE || event.chKey == VK_RETURN)) {
            Activate();
            return;
        }
        break;
    case UIEVENT_BUTTONDOWN:
    // A double click counts as another press, so each click of a quick pair can activate the
    // button.
    case UIEVENT_DBLCLICK:
        if (IsEnabled() && PtInRect(m_rcItem, event.ptMouse)) {
            SetStateBits(UISTATE_PUSHED | UISTATE_CAPTURED, true);
        }
        return;
    case UIEVENT_MOUSEMOVE:
        // Dragging out clears pushed but keeps captured, so moving back in shows the button pushed
        // again.
        if ((m_uButtonState & UISTATE_CAPTURED) != 0) {
            SetStateBits(UISTATE_PUSHED, PtInRect(m_rcItem, event.ptMouse));
        }
        return;
    case UIEVENT_BUTTONUP:
        if ((m_uButtonState & UISTATE_CAPTURED) != 0) {
            bool inside = PtInRect(m_rcItem, event.ptMouse);
            // The state is cleared before activation, while the object is still known to exist.
            SetStateBits(UISTATE_PUSHED | UISTATE_CAPTURED, false);
            // Last: the click handler may remove this control.
            if (inside) {
                Activate();
            }
        }
        return;
    case UIEVENT_MOUSEENTER:
        // Only an enabled button becomes hot. Leaving clears hot in every case.
        if (IsEnabled()) {
            SetStateBits(UISTATE_HOT, true);
        }
        return;
    case UIEVENT_MOUSELEAVE:
        SetStateBits(UISTATE_HOT, false);
        return;
    default:
        break;
    }
    CLabelUI::DoEvent(event);
}

void CButtonUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue)
{
    // A null name or value is ignored entirely and is not passed to the label.
    if (pstrName == nullptr || pstrValue == nullptr) {
        return;
    }
    std::string_view name(pstrName);
    std::string_view value(pstrValue);
    if (name == "normalimage") {
        SetNormalImage(value);
    } else if (name == "hotimage") {
        SetHotImage(value);
    } else if (name == "pushedimage") {
        SetPushedImage(value);
    } else if (name == "focusedimage") {
        SetFocusedImage(value);
    } else if (name == "disabledimage") {
        SetDisabledImage(value);
    } else if (name == "hottextcolor") {
        // A malformed colour parses to 0, which the paint code treats as "no colour for this
        // state".
        SetHotTextColor(Attr::ParseColor(value));
    } else if (name == "pushedtextcolor") {
        SetPushedTextColor(Attr::ParseColor(value));
    } else if (name == "focusedtextcolor") {
        SetFocusedTextColor(Attr::ParseColor(value));
    } else if (name == "hotbkcolor") {
        SetHotBkColor(Attr::ParseColor(value));
    } else if (name == "pushedbkcolor") {
        SetPushedBkColor(Attr::ParseColor(value));
    } else {
        CLabelUI::SetAttribute(pstrName, pstrValue);
    }
}

DWORD CButtonUI::CurrentTextColor() const
{
    // Pushed wins over hot, and hot over focused. A state whose colour is 0 falls through, and a
    // disabled button always uses the label's colour.
    if (IsEnabled()) {
        if ((m_uButtonState & UISTATE_PUSHED) != 0 && m_dwPushedTextColor != 0) {
            return m_dwPushedTextColor;
        }
        if ((m_uButtonState & UISTATE_HOT) != 0 && m_dwHotTextColor != 0) {
            return m_dwHotTextColor;
        }
        if ((m_uButtonState & UISTATE_FOCUSED) != 0 && m_dwFocusedTextColor != 0) {
            return m_dwFocusedTextColor;
        }
    }
    return CLabelUI::CurrentTextColor();
}

void CButtonUI::PaintBkColor(QPainter& painter)
{
    DWORD color = 0;
    // The pushed background wins over the hot one. When neither applies, or the colour is 0, the
    // label paints the background.
    if (IsEnabled() && (m_uButtonState & UISTATE_PUSHED) != 0) {
        color = m_dwPushedBkColor;
    }
    if (color == 0 && IsEnabled() && (m_uButtonState & UISTATE_HOT) != 0) {
        color = m_dwHotBkColor;
    }
    if (color == 0) {
        CLabelUI::PaintBkColor(painter);
        return;
    }
    // A DWORD colour is ARGB, which is the layout QColor::fromRgba reads.
    painter.fillRect(QRect(m_rcItem.left, m_rcItem.top, GetWidth(), GetHeight()), QColor::fromRgba(color));
}

void CButtonUI::PaintStatusImage(QPainter& painter)
{
    const ImageAttribute* image = nullptr;
    // A disabled button picks its disabled image, and an enabled one picks the image of its
    // strongest state. When DrawImage returns false for that image, the normal image is drawn
    // instead.
    if (!IsEnabled()) {
        image = &m_disabledImage;
    } else if ((m_uButtonState & UISTATE_PUSHED) != 0) {
        image = &m_pushedImage;
    } else if ((m_uButtonState & UISTATE_HOT) != 0) {
        image = &m_hotImage;
    } else if ((m_uButtonState & UISTATE_FOCUSED) != 0) {
        image = &m_focusedImage;
    }
    if (image != nullptr && DrawImage(painter, *image)) {
        return;
    }
    DrawImage(painter, m_normalImage);
}

} // namespace DuiLib
