#pragma once

#include "link/ChartData.h"
#include "toolkit/CControlUI.h"
#include "ui/charts/ChartColour.h"
#include "ui/charts/ChartControl.h"

#include <QRect>

// The day's machine states as a bar: each state a block as wide as its
// duration, the whole bar standing for 24 hours, with a black outline.
//
// Skin attributes: "Wndpos" (x, y, width, height of the chart in the window)
// and "UIPos" (left, top, right, bottom of the bar inside the chart).
class CTimeLineUI : public ChartControl<DuiLib::CControlUI> {
public:
    ~CTimeLineUI() override;

    DuiLib::LPCTSTR GetClass() const override;
    void SetAttribute(DuiLib::LPCTSTR pstrName, DuiLib::LPCTSTR pstrValue) override;

    // The states in time order: (state name, seconds).
    const ChartData::StateValues& GetSegments() const { return m_segments; }
    void SetSegments(ChartData::StateValues segments);
    // The colour of each state; states missing here draw black.
    const ChartColourMap& GetColours() const { return m_colours; }
    void SetColours(ChartColourMap colours);
    // The bar inside the chart.
    const QRect& GetBar() const { return m_bar; }

protected:
    void Draw(QPainter& painter) const override;

private:
    QRect m_bar;
    ChartData::StateValues m_segments;
    ChartColourMap m_colours;
};
