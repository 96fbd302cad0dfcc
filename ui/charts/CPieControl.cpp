/*
 * Binds a pie's circle, slices and colours to the toolkit. Each setter stores its value and asks
 * for a repaint, and each paint lays the pie out afresh from what is stored.
 */
#include "ui/charts/CPieControl.h"

#include "ui/charts/PieGeometry.h"

#include <cstring>

CPieControl::~CPieControl() = default;

DuiLib::LPCTSTR CPieControl::GetClass() const
{
    return "Pie";
}

// "Org" and "rad" go to the circle; every other attribute, "Wndpos" included, goes through
// ChartControl.
void CPieControl::SetAttribute(DuiLib::LPCTSTR pstrName, DuiLib::LPCTSTR pstrValue)
{
    if (pstrName != nullptr && pstrValue != nullptr && m_circle.SetAttribute(pstrName, pstrValue)) {
        Invalidate();
        return;
    }
    ChartControl::SetAttribute(pstrName, pstrValue);
}

void CPieControl::SetSlices(ChartData::StateValues slices)
{
    m_slices = std::move(slices);
    Invalidate();
}

void CPieControl::SetColours(ChartColourMap colours)
{
    m_colours = std::move(colours);
    Invalidate();
}

void CPieControl::Draw(QPainter& painter) const
{
    DrawPie(painter, LayOutPie(m_circle.origin, m_circle.radius, m_slices, m_colours));
}
