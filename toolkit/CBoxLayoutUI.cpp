/*
 * Lays out a box container's children along one axis in two passes. The first pass measures the
 * visible, non-float children: their fixed main sizes, clamped to min and max, plus padding and
 * child padding. It also counts the stretch children, whose estimate is 0 on the main axis. The
 * second pass shares what is left among the stretch children and places each child along the main
 * axis, with its own cross size and alignment. Axis maps main and cross to height and width, so
 * one code path serves both orientations. Float children are skipped in measuring and handed to
 * SetFloatPos.
 */
#include "toolkit/CBoxLayoutUI.h"

#include <algorithm>

namespace DuiLib {

namespace {

// Reads and writes a rectangle along the layout's main and cross axes.
struct Axis {
    // When true, the main axis is the height and the cross axis is the width.
    bool vertical;

    int Main(SIZE s) const { return vertical ? s.cy : s.cx; }
    int Cross(SIZE s) const { return vertical ? s.cx : s.cy; }
    int MainStart(const RECT& r) const { return vertical ? r.top : r.left; }
    int MainEnd(const RECT& r) const { return vertical ? r.bottom : r.right; }
    int CrossStart(const RECT& r) const { return vertical ? r.left : r.top; }
    int CrossEnd(const RECT& r) const { return vertical ? r.right : r.bottom; }
    RECT Make(int mainStart, int mainSize, int crossStart, int crossSize) const
    {
        if (vertical) {
            return RECT {crossStart, mainStart, crossStart + crossSize, mainStart + mainSize};
        }
        return RECT {mainStart, crossStart, mainStart + mainSize, crossStart + crossSize};
    }
    int ClampMain(const CControlUI* c, int v) const
    {
        int lo = vertical ? c->GetMinHeight() : c->GetMinWidth();
        int hi = vertical ? c->GetMaxHeight() : c->GetMaxWidth();
        // std::clamp needs lo <= hi, so a maximum below the minimum is raised to it: with min 50
        // and max 30, every value becomes 50.
        return std::clamp(v, lo, std::max(lo, hi));
    }
    int ClampCross(const CControlUI* c, int v) const
    {
        int lo = vertical ? c->GetMinWidth() : c->GetMinHeight();
        int hi = vertical ? c->GetMaxWidth() : c->GetMaxHeight();
        return std::clamp(v, lo, std::max(lo, hi));
    }
};

// Coordinates stay within this, whatever sizes a skin or a caller asks for.
constexpr long long kCoordinateLimit = 1 << 28;

int Limited(long long value)
{
    return static_cast<int>(std::clamp(value, -kCoordinateLimit, kCoordinateLimit));
}

// Offset of a part of `used` length inside `available` for an alignment.
long long AlignOffset(long long available, long long used, bool centre, bool end)
{
    // With available 100 and used 40, centre gives 30, end gives 60 and otherwise 0. Overflowing
    // content (used > available) always gives 0.
    long long free = std::max(0LL, available - used);
    if (centre) {
        return free / 2;
    }
    return end ? free : 0;
}

} // namespace

CBoxLayoutUI::CBoxLayoutUI(bool bVertical)
    : m_bVertical(bVertical)
{
}

void CBoxLayoutUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    CControlUI::SetPos(rc, bNeedInvalidate);
    // Whether the content overflowed is recorded before arranging, so it can be compared with the
    // state after arranging.
    bool scrollBarShown = m_bVScroll && m_contentHeight > RectHeight(InnerRect());
    Arrange();
    // Showing or hiding the scroll bar changes the width children get.
    if (m_bVScroll && scrollBarShown != (m_contentHeight > RectHeight(InnerRect()))) {
        Arrange();
    }
}

void CBoxLayoutUI::Arrange()
{
    Axis axis {m_bVertical};
    RECT inner = InnerRect();
    SIZE available {RectWidth(inner), RectHeight(inner)};
    int mainAvailable = axis.Main(available);
    int crossAvailable = axis.Cross(available);

    long long fixedTotal = 0;
    int stretchCount = 0;
    int shown = 0;
    for (CControlUI* item : m_items) {
        if (!item->IsVisible() || item->IsFloat()) {
            continue;
        }
        RECT pad = item->GetPadding();
        // Each child is estimated against the full inner size, not against the space left by
        // earlier children.
        int size = axis.Main(item->EstimateSize(available));
        if (size == 0) {
            ++stretchCount;
        } else {
            // Stretch children add only their padding here. Their size comes from the leftover
            // space.
            fixedTotal += axis.ClampMain(item, size);
        }
        fixedTotal += m_bVertical ? pad.top + pad.bottom : pad.left + pad.right;
        ++shown;
    }
    // Child padding goes only between shown children: n children give n-1 gaps, and none give 0.
    fixedTotal += static_cast<long long>(std::max(0, shown - 1)) * m_iChildPadding;
    long long stretchSpace = std::max(0LL, mainAvailable - fixedTotal);
    // With 100 available, 37 fixed and 2 stretch children, 63 remain: each child gets 31, and 1
    // extra pixel goes to the first stretch child, making it 32.
    int stretchEach = stretchCount > 0 ? Limited(stretchSpace / stretchCount) : 0;
    long long stretchExtra = stretchCount > 0 ? stretchSpace % stretchCount : 0;

    UINT mainAlign = m_bVertical ? m_uChildVAlign : m_uChildAlign;
    UINT crossAlign = m_bVertical ? m_uChildAlign : m_uChildVAlign;
    // Only the vertical layout scrolls, by m_scrollY. The horizontal one never shifts.
    long long position = axis.MainStart(inner) - (m_bVertical ? m_scrollY : 0);
    // Main-axis alignment applies only without stretch children, because any stretch child takes
    // all the free space.
    if (stretchCount == 0) {
        position += AlignOffset(mainAvailable, fixedTotal, (mainAlign & (DT_CENTER | DT_VCENTER)) != 0,
            (mainAlign & (DT_RIGHT | DT_BOTTOM)) != 0);
    }
    // The start is kept so that the content height can be measured after the pass.
    long long start = position;
    bool first = true;
    for (CControlUI* item : m_items) {
        // Hidden children get no new position. Float children are placed here, but they add no
        // padding or space.
        if (!item->IsVisible()) {
            continue;
        }
        if (item->IsFloat()) {
            SetFloatPos(item);
            continue;
        }
        if (!first) {
            position += m_iChildPadding;
        }
        first = false;
        RECT pad = item->GetPadding();
        int padMainStart = m_bVertical ? pad.top : pad.left;
        int padMainEnd = m_bVertical ? pad.bottom : pad.right;
        int padCrossStart = m_bVertical ? pad.left : pad.top;
        int padCrossEnd = m_bVertical ? pad.right : pad.bottom;
        SIZE estimate = item->EstimateSize(available);
        int mainSize = axis.Main(estimate);
        if (mainSize == 0) {
            mainSize = stretchEach;
            // The remainder of the division goes one pixel at a time to the first stretch children
            // in order.
            if (stretchExtra > 0) {
                ++mainSize;
                --stretchExtra;
            }
        }
        // Clamping can move a child away from its share. The difference is not given to other
        // children.
        mainSize = Limited(axis.ClampMain(item, mainSize));
        int crossRoom = crossAvailable - padCrossStart - padCrossEnd;
        // A cross estimate of 0 fills the cross room left inside the child's padding.
        int crossSize = axis.Cross(estimate) > 0 ? axis.Cross(estimate) : crossRoom;
        crossSize = Limited(axis.ClampCross(item, crossSize));
        int crossStart = Limited(static_cast<long long>(axis.CrossStart(inner)) + padCrossStart
            + AlignOffset(crossRoom, crossSize, (crossAlign & (DT_CENTER | DT_VCENTER)) != 0,
                (crossAlign & (DT_RIGHT | DT_BOTTOM)) != 0));
        position += padMainStart;
        item->SetPos(axis.Make(Limited(position), mainSize, crossStart, crossSize), false);
        position += mainSize + padMainEnd;
    }
    // Only the vertical layout measures content. The horizontal one reports its inner height, so
    // the overflow test in SetPos never finds overflow there.
    if (m_bVertical) {
        m_contentHeight = Limited(position - start);
    } else {
        m_contentHeight = RectHeight(inner);
    }
}

} // namespace DuiLib
