#pragma once

#include "link/ChartData.h"
#include "toolkit/CLabelUI.h"
#include "ui/charts/ChartAttributes.h"
#include "ui/charts/ChartColour.h"
#include "ui/charts/ChartControl.h"

// Time per state as a pie: starting at 3 o'clock and going clockwise, each
// slice turns one degree per 240 seconds, so a full day fills the circle.
//
// Skin attributes: "Wndpos" (x, y, width, height of the chart in the window),
// "Org" (centre x, y inside the chart) and "rad" (radius, whole pixels).
class CPieControl : public ChartControl<DuiLib::CLabelUI> {
public:
    ~CPieControl() override;

    DuiLib::LPCTSTR GetClass() const override;
    void SetAttribute(DuiLib::LPCTSTR pstrName, DuiLib::LPCTSTR pstrValue) override;

    // The slices in drawing order: (state name, seconds).
    const ChartData::StateValues& GetSlices() const { return m_slices; }
    void SetSlices(ChartData::StateValues slices);
    // The colour of each state; states missing here draw black.
    const ChartColourMap& GetColours() const { return m_colours; }
    void SetColours(ChartColourMap colours);
    const ChartCircle& GetCircle() const { return m_circle; }

protected:
    void Draw(QPainter& painter) const override;

private:
    ChartCircle m_circle;
    ChartData::StateValues m_slices;
    ChartColourMap m_colours;
};
