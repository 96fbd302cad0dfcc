#pragma once

#include "toolkit/CControlUI.h"
#include "ui/charts/ChartAttributes.h"
#include "ui/charts/ChartColour.h"
#include "ui/charts/ChartControl.h"

// A rate as a ring gauge: a coloured arc from 3 o'clock clockwise for the
// rate, the rest of the ring grey, and the percentage in the middle ("-- --%"
// while the rate is 0).
//
// Skin attributes: "Wndpos" (x, y, width, height of the chart in the window),
// "Org" (centre x, y inside the chart) and "rad" (radius, whole pixels).
class CCircleControl : public ChartControl<DuiLib::CControlUI> {
public:
    ~CCircleControl() override;

    DuiLib::LPCTSTR GetClass() const override;
    void SetAttribute(DuiLib::LPCTSTR pstrName, DuiLib::LPCTSTR pstrValue) override;

    // The rate as a fraction; 1.0 fills the ring.
    double GetValue() const { return m_value; }
    void SetValue(double value);
    ChartColour GetColour() const { return m_colour; }
    void SetColour(ChartColour colour);
    // The ring's thickness in pixels.
    int GetPenWidth() const { return m_penWidth; }
    void SetPenWidth(int penWidth);
    const ChartCircle& GetCircle() const { return m_circle; }

protected:
    void Draw(QPainter& painter) const override;

private:
    ChartCircle m_circle;
    double m_value = 0.0;
    ChartColour m_colour = 0xFF0000;
    int m_penWidth = 6;
};
