/*
 * Holds the axis points and the series of a line chart and redraws when either changes; Draw lays
 * the chart out again on each paint.
 */
#include "ui/charts/CLineChart.h"

#include "ui/charts/ChartAttributes.h"

#include <cstring>

CLineChart::~CLineChart() = default;

DuiLib::LPCTSTR CLineChart::GetClass() const
{
    return "Line";
}

void CLineChart::SetAttribute(DuiLib::LPCTSTR pstrName, DuiLib::LPCTSTR pstrValue)
{
    if (pstrName != nullptr && pstrValue != nullptr) {
        // Selects which stored point a recognised name writes: "Org" writes the origin, and "XPos"
        // and "YPos" the two axis ends. Any other name leaves point null and falls through to the
        // base class.
        QPoint* point = std::strcmp(pstrName, "Org") == 0 ? &m_origin
            : std::strcmp(pstrName, "XPos") == 0          ? &m_xEnd
            : std::strcmp(pstrName, "YPos") == 0          ? &m_yEnd
                                                          : nullptr;
        if (point != nullptr) {
            *point = ParseChartPoint(pstrValue);
            Invalidate();
            return;
        }
    }
    ChartControl::SetAttribute(pstrName, pstrValue);
}

void CLineChart::SetSeries(Series series)
{
    // The series is taken by value and moved in, so a caller passing a temporary avoids a copy.
    m_series = std::move(series);
    Invalidate();
}

void CLineChart::Draw(QPainter& painter) const
{
    DrawLineChart(painter, LayOutLineChart(m_origin, m_xEnd, m_yEnd, m_series));
}
