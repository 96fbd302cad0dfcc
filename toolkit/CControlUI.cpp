/*
 * The plain control every widget derives from: it keeps position, size limits, visibility, enabled
 * and focus state, colours, border, background image and text, plus links to its window manager
 * and parent. Setters store a value and then either repaint the control's own rectangle
 * (Invalidate) or ask the parent to lay out again (NeedParentUpdate). DoEvent handles focus and
 * timer events and forwards every other event up the parent chain. DoPaint draws background
 * colour, background image, state image and text inside an optional rounded clip, then the border
 * outside that clip.
 */
#include "toolkit/CControlUI.h"

#include "toolkit/AnsiText.h"
#include "toolkit/AttributeParse.h"
#include "toolkit/CPaintManagerUI.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstring>

namespace DuiLib {

namespace {

// Colours are ARGB with alpha in the top byte; 0 is fully transparent and the paint methods treat
// it as unset.
QColor Argb(DWORD color)
{
    return QColor::fromRgba(color);
}

// Edges that only touch do not count: (0,0,10,10) and (10,0,20,10) do not intersect.
bool Intersects(const RECT& a, const RECT& b)
{
    return std::max(a.left, b.left) < std::min(a.right, b.right)
        && std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

} // namespace

CControlUI::CControlUI() = default;

CControlUI::~CControlUI()
{
    // A control that was never in a window has nothing to report.
    if (m_pManager != nullptr) {
        m_pManager->ReapObjects(this);
    }
}

LPCTSTR CControlUI::GetClass() const
{
    return "Control";
}

LPVOID CControlUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName != nullptr && std::strcmp(pstrName, "Control") == 0) {
        return this;
    }
    return nullptr;
}

UINT CControlUI::GetControlFlags() const
{
    return 0;
}

void CControlUI::SetName(std::string_view name)
{
    if (name == m_sName) {
        return;
    }
    // The old name is copied before m_sName is overwritten, because RenameControl is called after
    // the new name is already in place.
    std::string old = m_sName;
    m_sName = std::string(name);
    if (m_pManager != nullptr) {
        m_pManager->RenameControl(this, old);
    }
}

void CControlUI::SetText(std::string_view text)
{
    if (text == m_sText) {
        return;
    }
    m_sText = std::string(text);
    // The QString form is kept in step with m_sText whenever the text changes.
    m_textShown = AnsiToQString(m_sText);
    Invalidate();
}

void CControlUI::SetBkColor(DWORD dwBackColor)
{
    if (m_dwBackColor == dwBackColor) {
        return;
    }
    m_dwBackColor = dwBackColor;
    Invalidate();
}

void CControlUI::SetBkColor2(DWORD dwBackColor)
{
    if (m_dwBackColor2 == dwBackColor) {
        return;
    }
    m_dwBackColor2 = dwBackColor;
    Invalidate();
}

void CControlUI::SetBorderColor(DWORD dwBorderColor)
{
    if (m_dwBorderColor == dwBorderColor) {
        return;
    }
    m_dwBorderColor = dwBorderColor;
    Invalidate();
}

void CControlUI::SetFocusBorderColor(DWORD dwBorderColor)
{
    if (m_dwFocusBorderColor == dwBorderColor) {
        return;
    }
    m_dwFocusBorderColor = dwBorderColor;
    Invalidate();
}

void CControlUI::SetBorderSize(int nSize)
{
    // Negative sizes become 0, which PaintBorder treats as no border.
    m_nBorderSize = std::max(0, nSize);
    Invalidate();
}

void CControlUI::SetBorderRound(SIZE cxyRound)
{
    m_cxyBorderRound = cxyRound;
    Invalidate();
}

void CControlUI::SetBkImage(std::string_view image)
{
    if (image == m_sBkImage) {
        return;
    }
    m_sBkImage = std::string(image);
    m_bkImage = ImageAttribute::Parse(m_sBkImage);
    Invalidate();
}

void CControlUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    // A rectangle given right-to-left or bottom-to-top collapses to zero width or height at its
    // left or top.
    if (rc.right < rc.left) {
        rc.right = rc.left;
    }
    if (rc.bottom < rc.top) {
        rc.bottom = rc.top;
    }
    // Invalidating both before and after the move repaints the old area as well as the new one.
    if (bNeedInvalidate && !(rc == m_rcItem)) {
        Invalidate();
    }
    m_rcItem = rc;
    // A position just set means this control's pending layout is done.
    m_bUpdateNeeded = false;
    if (bNeedInvalidate) {
        Invalidate();
    }
}

void CControlUI::SetPadding(RECT rcPadding)
{
    m_rcPadding = rcPadding;
    // Padding and size limits affect where the parent puts this control, so the parent lays out
    // again; a control without a parent updates itself.
    NeedParentUpdate();
}

void CControlUI::SetFixedXY(SIZE szXY)
{
    m_cXY = szXY;
    NeedParentUpdate();
}

void CControlUI::SetFixedWidth(int cx)
{
    // Negative widths become 0, and 0 makes container layout fill the available space.
    m_cxyFixed.cx = std::max(0, cx);
    NeedParentUpdate();
}

void CControlUI::SetFixedHeight(int cy)
{
    m_cxyFixed.cy = std::max(0, cy);
    NeedParentUpdate();
}

void CControlUI::SetMinWidth(int cx)
{
    m_cxyMin.cx = std::max(0, cx);
    NeedParentUpdate();
}

void CControlUI::SetMaxWidth(int cx)
{
    m_cxyMax.cx = std::max(0, cx);
    NeedParentUpdate();
}

void CControlUI::SetMinHeight(int cy)
{
    m_cxyMin.cy = std::max(0, cy);
    NeedParentUpdate();
}

void CControlUI::SetMaxHeight(int cy)
{
    m_cxyMax.cy = std::max(0, cy);
    NeedParentUpdate();
}

void CControlUI::SetFloat(bool bFloat)
{
    if (m_bFloat == bFloat) {
        return;
    }
    m_bFloat = bFloat;
    NeedParentUpdate();
}

SIZE CControlUI::EstimateSize(SIZE)
{
    // The base estimate ignores the available size and returns the fixed size, zeros meaning fill.
    return m_cxyFixed;
}

void CControlUI::SetVisible(bool bVisible)
{
    if (m_bVisible == bVisible) {
        return;
    }
    // IsVisible() is read before and after so the manager hears only of a real change to hidden.
    bool wasVisible = IsVisible();
    m_bVisible = bVisible;
    if (wasVisible && !IsVisible() && m_pManager != nullptr) {
        m_pManager->ControlHidden(this);
    }
    NeedParentUpdate();
}

void CControlUI::SetInternVisible(bool bVisible)
{
    // No early return: containers pass their visibility down on every change, and only an actual
    // change to hidden is reported.
    bool wasVisible = IsVisible();
    m_bInternVisible = bVisible;
    if (wasVisible && !IsVisible() && m_pManager != nullptr) {
        m_pManager->ControlHidden(this);
    }
}

void CControlUI::SetEnabled(bool bEnable)
{
    if (m_bEnabled == bEnable) {
        return;
    }
    m_bEnabled = bEnable;
    // Disabling is reported through ControlHidden just like hiding.
    if (!bEnable && m_pManager != nullptr) {
        m_pManager->ControlHidden(this);
    }
    Invalidate();
}

void CControlUI::SetFocus()
{
    if (m_pManager != nullptr) {
        m_pManager->SetFocus(this);
    }
}

bool CControlUI::Activate()
{
    return IsVisible() && IsEnabled();
}

void CControlUI::SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit)
{
    m_pManager = pManager;
    m_pParent = pParent;
    // Registration and DoInit happen only with bInit and a manager; detaching with null only
    // clears the links.
    if (bInit && pManager != nullptr) {
        pManager->RegisterControl(this);
        DoInit();
    }
}

CControlUI* CControlUI::FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags)
{
    if ((uFlags & UIFIND_VISIBLE) != 0 && !IsVisible()) {
        return nullptr;
    }
    if ((uFlags & UIFIND_ENABLED) != 0 && !IsEnabled()) {
        return nullptr;
    }
    // A control with the mouse disabled is never the result of a hit test.
    if ((uFlags & UIFIND_HITTEST) != 0
        && (!m_bMouseEnabled || !PtInRect(m_rcItem, *static_cast<const POINT*>(pData)))) {
        return nullptr;
    }
    return Proc(this, pData);
}

void CControlUI::Invalidate()
{
    // Nothing is repainted for a detached or hidden control.
    if (m_pManager != nullptr && IsVisible()) {
        m_pManager->Invalidate(m_rcItem);
    }
}

void CControlUI::NeedUpdate()
{
    m_bUpdateNeeded = true;
    if (m_pManager != nullptr) {
        m_pManager->NeedUpdate();
    }
}

void CControlUI::NeedParentUpdate()
{
    if (m_pParent != nullptr) {
        m_pParent->NeedUpdate();
    } else {
        NeedUpdate();
    }
}

void CControlUI::DoInit() { }

void CControlUI::Event(TEventUI& event)
{
    DoEvent(event);
}

void CControlUI::DoEvent(TEventUI& event)
{
    switch (event.Type) {
    case UIEVENT_SETFOCUS:
        m_bFocused = true;
        Invalidate();
        return;
    case UIEVENT_KILLFOCUS:
        m_bFocused = false;
        Invalidate();
        return;
    case UIEVENT_TIMER:
        if (m_pManager != nullptr) {
            // Timer events become a "timer" notification carrying the same wParam and lParam.
            m_pManager->SendNotify(this, "timer", event.wParam, event.lParam);
        }
        return;
    default:
        // Plain controls pass input up, so that a label inside a list row
        // acts as part of the row.
        if (m_pParent != nullptr) {
            m_pParent->DoEvent(event);
        }
        return;
    }
}

void CControlUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue)
{
    if (pstrName == nullptr || pstrValue == nullptr) {
        return;
    }
    std::string_view name(pstrName);
    std::string_view value(pstrValue);
    if (name == "name") {
        SetName(value);
    } else if (name == "text") {
        SetText(value);
    } else if (name == "tooltip") {
        SetToolTip(value);
    } else if (name == "userdata") {
        SetUserData(value);
    } else if (name == "pos") {
        // "pos" gives offset and fixed size at once: 10,20,110,50 sets offset (10,20) and size 100
        // by 30; a reversed rectangle gives size 0.
        RECT rc = Attr::ParseRect(value);
        m_cXY = SIZE {rc.left, rc.top};
        m_cxyFixed = SIZE {std::max(0, RectWidth(rc)), std::max(0, RectHeight(rc))};
        NeedParentUpdate();
    } else if (name == "float") {
        SetFloat(Attr::ParseBool(value));
    } else if (name == "width") {
        SetFixedWidth(Attr::ParseInt(value));
    } else if (name == "height") {
        SetFixedHeight(Attr::ParseInt(value));
    } else if (name == "minwidth") {
        SetMinWidth(Attr::ParseInt(value));
    } else if (name == "minheight") {
        SetMinHeight(Attr::ParseInt(value));
    } else if (name == "maxwidth") {
        SetMaxWidth(Attr::ParseInt(value));
    } else if (name == "maxheight") {
        SetMaxHeight(Attr::ParseInt(value));
    } else if (name == "padding") {
        SetPadding(Attr::ParseRect(value));
    } else if (name == "visible") {
        SetVisible(Attr::ParseBool(value));
    } else if (name == "enabled") {
        SetEnabled(Attr::ParseBool(value));
    } else if (name == "mouse") {
        SetMouseEnabled(Attr::ParseBool(value));
    } else if (name == "keyboard") {
        SetKeyboardEnabled(Attr::ParseBool(value));
    } else if (name == "bkcolor" || name == "bkcolor1") {
        SetBkColor(Attr::ParseColor(value));
    } else if (name == "bkcolor2") {
        SetBkColor2(Attr::ParseColor(value));
    } else if (name == "bordercolor") {
        SetBorderColor(Attr::ParseColor(value));
    } else if (name == "focusbordercolor") {
        SetFocusBorderColor(Attr::ParseColor(value));
    } else if (name == "bordersize") {
        SetBorderSize(Attr::ParseInt(value));
    } else if (name == "borderround") {
        SetBorderRound(Attr::ParseSize(value));
    } else if (name == "bkimage") {
        // Unknown attribute names are ignored here.
        SetBkImage(value);
    }
}

void CControlUI::SetAttributeList(LPCTSTR pstrList)
{
    if (pstrList == nullptr) {
        return;
    }
    // Attributes are applied in list order, so a repeated name ends with its last value.
    for (const auto& [name, value] : Attr::ParseAttributeList(pstrList)) {
        SetAttribute(name.c_str(), value.c_str());
    }
}

CControlUI* CControlUI::ApplyAttributeList(LPCTSTR pstrList)
{
    SetAttributeList(pstrList);
    return this;
}

void CControlUI::DoPaint(QPainter& painter, const RECT& rcPaint)
{
    if (!Intersects(rcPaint, m_rcItem)) {
        return;
    }
    // Rounding needs both radii positive; the values are halved as radii, so 8,8 rounds corners by
    // 4.
    bool round = m_cxyBorderRound.cx > 0 && m_cxyBorderRound.cy > 0;
    if (round) {
        painter.save();
        QPainterPath path;
        path.addRoundedRect(QRectF(m_rcItem.left, m_rcItem.top, GetWidth(), GetHeight()),
            m_cxyBorderRound.cx / 2.0, m_cxyBorderRound.cy / 2.0);
        painter.setClipPath(path, Qt::IntersectClip);
    }
    PaintBkColor(painter);
    PaintBkImage(painter);
    PaintStatusImage(painter);
    PaintText(painter);
    if (round) {
        // The clip is dropped before the border, so the stroke is not cut off by it.
        painter.restore();
    }
    PaintBorder(painter);
}

void CControlUI::PaintBkColor(QPainter& painter)
{
    if (m_dwBackColor == 0) {
        return;
    }
    QRect rect(m_rcItem.left, m_rcItem.top, GetWidth(), GetHeight());
    // A second colour of 0 gives a solid fill; otherwise a gradient runs from top to bottom.
    if (m_dwBackColor2 != 0) {
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        gradient.setColorAt(0, Argb(m_dwBackColor));
        gradient.setColorAt(1, Argb(m_dwBackColor2));
        painter.fillRect(rect, gradient);
    } else {
        painter.fillRect(rect, Argb(m_dwBackColor));
    }
}

void CControlUI::PaintBkImage(QPainter& painter)
{
    DrawImage(painter, m_bkImage);
}

void CControlUI::PaintStatusImage(QPainter&) { }

void CControlUI::PaintText(QPainter&) { }

void CControlUI::PaintBorder(QPainter& painter)
{
    // The focus border colour is used only while focused and when set; a final colour of 0 draws
    // nothing.
    DWORD color = (m_bFocused && m_dwFocusBorderColor != 0) ? m_dwFocusBorderColor : m_dwBorderColor;
    if (color == 0 || m_nBorderSize <= 0) {
        return;
    }
    // The pen is centred on its path, so the rectangle is inset by half the width; size 2 insets
    // it by 1 and keeps the stroke inside m_rcItem.
    qreal half = m_nBorderSize / 2.0;
    QRectF rect(
        m_rcItem.left + half, m_rcItem.top + half, GetWidth() - m_nBorderSize, GetHeight() - m_nBorderSize);
    QPen pen(Argb(color), m_nBorderSize);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (m_cxyBorderRound.cx > 0 && m_cxyBorderRound.cy > 0) {
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawRoundedRect(rect, m_cxyBorderRound.cx / 2.0, m_cxyBorderRound.cy / 2.0);
        painter.setRenderHint(QPainter::Antialiasing, false);
    } else {
        painter.drawRect(rect);
    }
}

bool CControlUI::DrawImage(QPainter& painter, const ImageAttribute& image)
{
    // Returns false for an empty image, so callers such as the combo can draw a fallback.
    if (image.IsEmpty()) {
        return false;
    }
    return DrawImageAttribute(painter, m_rcItem, image);
}

} // namespace DuiLib
