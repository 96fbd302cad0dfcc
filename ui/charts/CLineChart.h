#pragma once

#include "toolkit/CControlUI.h"
#include "ui/charts/ChartControl.h"
#include "ui/charts/LineChartGeometry.h"

#include <QPoint>
#include <array>

// Counts per hour as up to three coloured lines over a horizontal axis of
// hours 0 to 23 and a vertical axis scaled to the largest count. Each line
// starts at the origin and joins its points in list order.
//
// Skin attributes: "Wndpos" (x, y, width, height of the chart in the window),
// "Org" (the axes' origin), "XPos" (end of the hour axis) and "YPos" (end of
// the count axis), each x, y inside the chart.
class CLineChart : public ChartControl<DuiLib::CControlUI> {
public:
    using Series = std::array<LineSeries, 3>;

    ~CLineChart() override;

    DuiLib::LPCTSTR GetClass() const override;
    void SetAttribute(DuiLib::LPCTSTR pstrName, DuiLib::LPCTSTR pstrValue) override;

    // The three series, drawn first to last.
    const Series& GetSeries() const { return m_series; }
    void SetSeries(Series series);
    QPoint GetOrigin() const { return m_origin; }
    QPoint GetXEnd() const { return m_xEnd; }
    QPoint GetYEnd() const { return m_yEnd; }

protected:
    void Draw(QPainter& painter) const override;

private:
    QPoint m_origin;
    QPoint m_xEnd;
    QPoint m_yEnd;
    Series m_series;
};
