/*
 * The base container: it owns its children as raw pointers in m_items, lays them out in SetPos,
 * paints them clipped to itself and searches them in FindControl. Every visible non-floating child
 * is placed at the inner rectangle's top-left plus its padding, shifted up by m_scrollY, with its
 * fixed size or the inner size; floating children sit at their own offset. The tallest child box
 * becomes m_contentHeight, which drives the scroll range, the scroll bar and whether InnerRect
 * loses the bar's width. Removal goes through DisposeChild, which detaches the child and deletes
 * it now or hands it to the manager for later. Setters call NeedUpdate so the window runs layout
 * again.
 */
#include "toolkit/CContainerUI.h"

#include "toolkit/AttributeParse.h"
#include "toolkit/CPaintManagerUI.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

namespace DuiLib {

namespace {

// Pixels scrolled per wheel notch of 120 units.
constexpr int kWheelStep = 40;
// Width taken from the inner rectangle's right side when the scroll bar is shown.
constexpr int kScrollBarWidth = 6;

// Substring matching: any value containing "center" is centred before "right" is checked; anything
// else is DT_LEFT.
UINT ParseHorizontalAlign(std::string_view value)
{
    if (value.find("center") != std::string_view::npos) {
        return DT_CENTER;
    }
    if (value.find("right") != std::string_view::npos) {
        return DT_RIGHT;
    }
    return DT_LEFT;
}

UINT ParseVerticalAlign(std::string_view value)
{
    // Any value containing "center", "vcenter" included, maps to DT_VCENTER before "bottom" is
    // checked; anything else is DT_TOP.
    if (value.find("vcenter") != std::string_view::npos || value.find("center") != std::string_view::npos) {
        return DT_VCENTER;
    }
    if (value.find("bottom") != std::string_view::npos) {
        return DT_BOTTOM;
    }
    return DT_TOP;
}

} // namespace

CContainerUI::CContainerUI() = default;

CContainerUI::~CContainerUI()
{
    // m_items is emptied before the deletes run, so it never holds a pointer to a child already
    // deleted.
    std::vector<CControlUI*> items;
    items.swap(m_items);
    for (CControlUI* item : items) {
        delete item;
    }
}

LPCTSTR CContainerUI::GetClass() const
{
    return "Container";
}

LPVOID CContainerUI::GetInterface(LPCTSTR pstrName)
{
    if (pstrName != nullptr
        && (std::strcmp(pstrName, "Container") == 0 || std::strcmp(pstrName, "IContainer") == 0)) {
        return this;
    }
    return CControlUI::GetInterface(pstrName);
}

int CContainerUI::GetCount() const
{
    return static_cast<int>(m_items.size());
}

CControlUI* CContainerUI::GetItemAt(int iIndex) const
{
    // Out-of-range indexes, including the -1 used for "no selection", give null instead of
    // failing.
    if (iIndex < 0 || iIndex >= static_cast<int>(m_items.size())) {
        return nullptr;
    }
    return m_items[static_cast<size_t>(iIndex)];
}

int CContainerUI::GetItemIndex(CControlUI* pControl) const
{
    auto it = std::find(m_items.begin(), m_items.end(), pControl);
    return it == m_items.end() ? -1 : static_cast<int>(it - m_items.begin());
}

bool CContainerUI::SetItemIndex(CControlUI* pControl, int iIndex)
{
    auto it = std::find(m_items.begin(), m_items.end(), pControl);
    int count = static_cast<int>(m_items.size());
    // iIndex must name an existing slot and counts after the control is taken out: [A,B,C] moving
    // A to 2 gives [B,C,A].
    if (it == m_items.end() || iIndex < 0 || iIndex >= count) {
        return false;
    }
    int current = static_cast<int>(it - m_items.begin());
    m_items.erase(m_items.begin() + current);
    m_items.insert(m_items.begin() + iIndex, pControl);
    NeedUpdate();
    return true;
}

bool CContainerUI::Add(CControlUI* pControl)
{
    return AddAt(pControl, static_cast<int>(m_items.size()));
}

bool CContainerUI::AddAt(CControlUI* pControl, int iIndex)
{
    // iIndex equal to the count appends, which is how Add calls it.
    if (pControl == nullptr || iIndex < 0 || iIndex > static_cast<int>(m_items.size())) {
        return false;
    }
    m_items.insert(m_items.begin() + iIndex, pControl);
    // A container not yet in a window only records itself as parent; the child gets its manager
    // later through SetManager's walk over m_items.
    if (m_pManager != nullptr) {
        m_pManager->InitControls(pControl, this);
    } else {
        pControl->SetManager(nullptr, this, false);
    }
    // A new child takes on the container's current visibility at once.
    pControl->SetInternVisible(IsVisible());
    NeedUpdate();
    return true;
}

void CContainerUI::DisposeChild(CControlUI* pControl, bool bDoNotDestroy)
{
    // The manager is read into a local and the subtree is reaped before the child is detached,
    // since detaching clears the child's manager link.
    CPaintManagerUI* manager = m_pManager;
    if (manager != nullptr) {
        manager->ReapSubtree(pControl);
    }
    pControl->SetManager(nullptr, nullptr, false);
    // A kept child, or any child of a container with auto-destroy off, belongs to the caller from
    // here on.
    if (bDoNotDestroy || !m_bAutoDestroy) {
        return;
    }
    // Inside a window the delete is deferred to the manager; a detached container deletes at once.
    if (manager != nullptr) {
        manager->AddDelayedCleanup(pControl);
    } else {
        delete pControl;
    }
}

bool CContainerUI::Remove(CControlUI* pControl, bool bDoNotDestroy)
{
    auto it = std::find(m_items.begin(), m_items.end(), pControl);
    if (it == m_items.end()) {
        return false;
    }
    return RemoveAt(static_cast<int>(it - m_items.begin()), bDoNotDestroy);
}

bool CContainerUI::RemoveAt(int iIndex, bool bDoNotDestroy)
{
    if (iIndex < 0 || iIndex >= static_cast<int>(m_items.size())) {
        return false;
    }
    CControlUI* control = m_items[static_cast<size_t>(iIndex)];
    // The container's area is invalidated while the child is still listed, so the spot it covered
    // gets repainted.
    Invalidate();
    m_items.erase(m_items.begin() + iIndex);
    DisposeChild(control, bDoNotDestroy);
    NeedUpdate();
    return true;
}

void CContainerUI::RemoveAll()
{
    Invalidate();
    // Children are disposed only after m_items is already empty.
    std::vector<CControlUI*> items;
    items.swap(m_items);
    for (CControlUI* item : items) {
        DisposeChild(item, false);
    }
    // With no children left there is nothing to scroll, so the offset restarts at the top.
    m_scrollY = 0;
    NeedUpdate();
}

void CContainerUI::SetInset(RECT rcInset)
{
    m_rcInset = rcInset;
    NeedUpdate();
}

void CContainerUI::SetChildPadding(int iPadding)
{
    m_iChildPadding = iPadding;
    NeedUpdate();
}

void CContainerUI::SetChildAlign(UINT uAlign)
{
    m_uChildAlign = uAlign;
    NeedUpdate();
}

void CContainerUI::SetChildVAlign(UINT uAlign)
{
    m_uChildVAlign = uAlign;
    NeedUpdate();
}

void CContainerUI::EnableVScroll(bool bEnable)
{
    m_bVScroll = bEnable;
    if (!bEnable) {
        // Turning scrolling off also drops the offset, so children are not left shifted up.
        m_scrollY = 0;
    }
    NeedUpdate();
}

int CContainerUI::GetScrollRange() const
{
    // Content 300 high in an inner rectangle 120 high gives a range of 180; content that fits
    // gives 0.
    return std::max(0, m_contentHeight - RectHeight(InnerRect()));
}

void CContainerUI::SetScrollPos(int y)
{
    if (!m_bVScroll) {
        return;
    }
    // A scroll to -20 becomes 0; re-laying out at the same rectangle moves every child by the new
    // offset.
    int clamped = std::clamp(y, 0, GetScrollRange());
    if (clamped == m_scrollY) {
        return;
    }
    m_scrollY = clamped;
    SetPos(m_rcItem, true);
}

void CContainerUI::EnsureVisible(CControlUI* pControl)
{
    if (!m_bVScroll || pControl == nullptr) {
        return;
    }
    RECT inner = InnerRect();
    RECT pos = pControl->GetPos();
    // Scrolls by the overshoot: inner top 100, child top 80 and offset 50 give offset 30. A child
    // sticking out at both ends is aligned by its top.
    if (pos.top < inner.top) {
        SetScrollPos(m_scrollY - (inner.top - pos.top));
    } else if (pos.bottom > inner.bottom) {
        SetScrollPos(m_scrollY + (pos.bottom - inner.bottom));
    }
}

void CContainerUI::SetVisible(bool bVisible)
{
    // An unchanged flag returns early; otherwise every child gets the container's resulting
    // visibility.
    if (m_bVisible == bVisible) {
        return;
    }
    CControlUI::SetVisible(bVisible);
    for (CControlUI* item : m_items) {
        item->SetInternVisible(IsVisible());
    }
}

void CContainerUI::SetInternVisible(bool bVisible)
{
    CControlUI::SetInternVisible(bVisible);
    for (CControlUI* item : m_items) {
        item->SetInternVisible(IsVisible());
    }
}

void CContainerUI::SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit)
{
    CControlUI::SetManager(pManager, pParent, bInit);
    for (CControlUI* item : m_items) {
        item->SetManager(pManager, this, bInit);
    }
}

CControlUI* CContainerUI::FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags)
{
    if ((uFlags & UIFIND_VISIBLE) != 0 && !IsVisible()) {
        return nullptr;
    }
    if ((uFlags & UIFIND_ENABLED) != 0 && !IsEnabled()) {
        return nullptr;
    }
    bool hitTest = (uFlags & UIFIND_HITTEST) != 0;
    const auto* point = static_cast<const POINT*>(pData);
    // Hit tests carry a POINT in pData; a point outside the container ends the search for its
    // whole subtree.
    if (hitTest && !PtInRect(m_rcItem, *point)) {
        return nullptr;
    }
    // With ME_FIRST the container is offered before its children; in a hit test only when it takes
    // the mouse.
    if ((uFlags & UIFIND_ME_FIRST) != 0 && (!hitTest || m_bMouseEnabled)) {
        if (CControlUI* found = Proc(this, pData)) {
            return found;
        }
    }
    if (!hitTest || m_bMouseChildEnabled) {
        RECT inner = InnerRect();
        auto visit = [&](CControlUI* item) -> CControlUI* {
            // Non-floating children are hit only through the inner rectangle, so the inset and
            // scroll bar strip fall to the container; floating children may lie outside it.
            if (hitTest && !item->IsFloat() && !PtInRect(inner, *point)) {
                return nullptr;
            }
            return item->FindControl(Proc, pData, uFlags);
        };
        // Children later in m_items are painted over earlier ones, so the reverse walk finds the
        // topmost.
        if ((uFlags & UIFIND_TOP_FIRST) != 0) {
            for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
                if (CControlUI* found = visit(*it)) {
                    return found;
                }
            }
        } else {
            for (CControlUI* item : m_items) {
                if (CControlUI* found = visit(item)) {
                    return found;
                }
            }
        }
    }
    // The container was already offered with ME_FIRST, and a hit test must not return a container
    // that ignores the mouse.
    if ((uFlags & UIFIND_ME_FIRST) != 0 || (hitTest && !m_bMouseEnabled)) {
        return nullptr;
    }
    return Proc(this, pData);
}

RECT CContainerUI::InnerRect() const
{
    RECT rc = m_rcItem;
    rc.left += m_rcInset.left;
    rc.top += m_rcInset.top;
    rc.right -= m_rcInset.right;
    rc.bottom -= m_rcInset.bottom;
    // m_contentHeight is the value from the last layout, so the scroll bar strip is taken only
    // when that content overflowed.
    if (m_bVScroll && m_contentHeight > RectHeight(rc)) {
        rc.right -= kScrollBarWidth;
    }
    // Insets larger than the control give an empty rectangle rather than a negative one.
    rc.right = std::max(rc.right, rc.left);
    rc.bottom = std::max(rc.bottom, rc.top);
    return rc;
}

void CContainerUI::SetFloatPos(CControlUI* pControl)
{
    SIZE xy = pControl->GetFixedXY();
    SIZE size = pControl->EstimateSize(SIZE {GetWidth(), GetHeight()});
    RECT rc {m_rcItem.left + xy.cx, m_rcItem.top + xy.cy, 0, 0};
    // A size of 0 fills the rest of the container: width 200 with offset 30 gives 170.
    rc.right = rc.left + (size.cx > 0 ? size.cx : GetWidth() - xy.cx);
    rc.bottom = rc.top + (size.cy > 0 ? size.cy : GetHeight() - xy.cy);
    pControl->SetPos(rc, false);
}

void CContainerUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    CControlUI::SetPos(rc, bNeedInvalidate);
    RECT inner = InnerRect();
    int height = 0;
    for (CControlUI* item : m_items) {
        if (!item->IsVisible()) {
            continue;
        }
        if (item->IsFloat()) {
            SetFloatPos(item);
            continue;
        }
        // A size of 0 from EstimateSize means fill the inner rectangle minus the child's padding.
        SIZE size = item->EstimateSize(SIZE {RectWidth(inner), RectHeight(inner)});
        RECT pad = item->GetPadding();
        int cx = size.cx > 0 ? size.cx : RectWidth(inner) - pad.left - pad.right;
        int cy = size.cy > 0 ? size.cy : RectHeight(inner) - pad.top - pad.bottom;
        // std::clamp needs its lower bound not above the upper one, so the maximum is raised to
        // the minimum when it is smaller.
        cx = std::clamp(cx, item->GetMinWidth(), std::max(item->GetMinWidth(), item->GetMaxWidth()));
        cy = std::clamp(cy, item->GetMinHeight(), std::max(item->GetMinHeight(), item->GetMaxHeight()));
        // Every child starts from the same inner top-left corner; children overlap rather than
        // flow.
        RECT child {inner.left + pad.left, inner.top + pad.top - m_scrollY, 0, 0};
        child.right = child.left + cx;
        child.bottom = child.top + cy;
        item->SetPos(child, false);
        // The content height is the tallest child with its padding, not the sum of all children.
        height = std::max(height, cy + pad.top + pad.bottom);
    }
    m_contentHeight = height;
}

void CContainerUI::DoPaint(QPainter& painter, const RECT& rcPaint)
{
    RECT clip {std::max(rcPaint.left, m_rcItem.left), std::max(rcPaint.top, m_rcItem.top),
        std::min(rcPaint.right, m_rcItem.right), std::min(rcPaint.bottom, m_rcItem.bottom)};
    if (IsRectEmpty(clip)) {
        return;
    }
    PaintBkColor(painter);
    PaintBkImage(painter);
    PaintStatusImage(painter);
    PaintText(painter);
    if (!m_items.empty()) {
        painter.save();
        // Children draw only inside the overlap of the paint region and this control.
        painter.setClipRect(QRect(clip.left, clip.top, RectWidth(clip), RectHeight(clip)), Qt::IntersectClip);
        RECT inner = InnerRect();
        for (CControlUI* item : m_items) {
            if (!item->IsVisible()) {
                continue;
            }
            const RECT& pos = item->GetPos();
            if (pos.right <= clip.left || pos.left >= clip.right || pos.bottom <= clip.top
                || pos.top >= clip.bottom) {
                continue;
            }
            // Non-floating children scrolled fully out of the inner rectangle are skipped;
            // floating ones are not held to it.
            if (!item->IsFloat() && (pos.bottom <= inner.top || pos.top >= inner.bottom)) {
                continue;
            }
            item->DoPaint(painter, clip);
        }
        painter.restore();
    }
    // The scroll bar and border come last so they sit above the children.
    PaintScrollBar(painter);
    PaintBorder(painter);
}

void CContainerUI::PaintScrollBar(QPainter& painter)
{
    RECT inner = InnerRect();
    int view = RectHeight(inner);
    if (!m_bVScroll || m_contentHeight <= view || view <= 0) {
        return;
    }
    // The thumb is proportional with a 16 px floor: view 120 and content 300 give 48; offset 90 of
    // range 180 puts its top 36 px down.
    int thumb = std::max(16, view * view / m_contentHeight);
    int top = inner.top + (view - thumb) * m_scrollY / std::max(1, GetScrollRange());
    // The track fills the strip InnerRect gave up on the right.
    painter.fillRect(QRect(inner.right, inner.top, kScrollBarWidth, view), QColor(0, 0, 0, 20));
    painter.fillRect(QRect(inner.right + 1, top, kScrollBarWidth - 2, thumb), QColor(0, 0, 0, 90));
}

void CContainerUI::DoEvent(TEventUI& event)
{
    // The wheel is consumed only when there is something to scroll; otherwise it goes to
    // CControlUI, which passes it to the parent.
    if (event.Type == UIEVENT_SCROLLWHEEL && m_bVScroll && GetScrollRange() > 0) {
        // HIWORD is the signed wheel delta in 120-unit notches; a delta of 240 gives 2 notches and
        // scrolls up 80 px, and deltas under 120 move nothing.
        int notches = static_cast<short>(HIWORD(event.wParam)) / 120;
        SetScrollPos(m_scrollY - (notches == 0 ? 0 : notches) * kWheelStep);
        return;
    }
    CControlUI::DoEvent(event);
}

void CContainerUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue)
{
    if (pstrName == nullptr || pstrValue == nullptr) {
        return;
    }
    std::string_view name(pstrName);
    std::string_view value(pstrValue);
    if (name == "inset") {
        SetInset(Attr::ParseRect(value));
    } else if (name == "childpadding") {
        SetChildPadding(Attr::ParseInt(value));
    } else if (name == "childalign") {
        SetChildAlign(ParseHorizontalAlign(value));
    } else if (name == "childvalign") {
        SetChildVAlign(ParseVerticalAlign(value));
    } else if (name == "mousechild") {
        SetMouseChildEnabled(Attr::ParseBool(value));
    } else if (name == "vscrollbar") {
        EnableVScroll(Attr::ParseBool(value));
    } else {
        // Names not known here fall through to the plain control's attributes.
        CControlUI::SetAttribute(pstrName, pstrValue);
    }
}

} // namespace DuiLib
