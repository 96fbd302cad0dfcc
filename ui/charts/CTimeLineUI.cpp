/*
 * Binds the time line's bar, segments and colours to the toolkit. Setters store their value and
 * request a repaint, and Draw lays the bar out again on every paint from what is stored.
 */
#include "ui/charts/CTimeLineUI.h"

#include "ui/charts/TimeLineGeometry.h"

#include <cstring>

CTimeLineUI::~CTimeLineUI() = default;

DuiLib::LPCTSTR CTimeLineUI::GetClass() const
{
    return "TimeLine";
}

void CTimeLineUI::SetAttribute(DuiLib::LPCTSTR pstrName, DuiLib::LPCTSTR pstrValue)
{
    // The skin gives edges, not a size: "10,20,310,50" becomes a bar at 10, 20 that is 300 wide
    // and 30 high.
    if (pstrName != nullptr && pstrValue != nullptr && std::strcmp(pstrName, "UIPos") == 0) {
        const auto edges = ParseChartInts(pstrValue, 4);
        m_bar = QRect(edges[0], edges[1], edges[2] - edges[0], edges[3] - edges[1]);
        Invalidate();
        return;
    }
    ChartControl::SetAttribute(pstrName, pstrValue);
}

void CTimeLineUI::SetSegments(ChartData::StateValues segments)
{
    m_segments = std::move(segments);
    Invalidate();
}

void CTimeLineUI::SetColours(ChartColourMap colours)
{
    m_colours = std::move(colours);
    Invalidate();
}

void CTimeLineUI::Draw(QPainter& painter) const
{
    DrawTimeLine(painter, LayOutTimeLine(m_bar, m_segments, m_colours));
}
