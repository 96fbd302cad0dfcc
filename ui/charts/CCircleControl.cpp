/*
 * Stores the ring's settings and redraws after each change; Draw lays out the ring afresh from the
 * skin circle and the current value.
 */
#include "ui/charts/CCircleControl.h"

#include "ui/charts/RingGeometry.h"

#include <cstring>

CCircleControl::~CCircleControl() = default;

DuiLib::LPCTSTR CCircleControl::GetClass() const
{
    return "CirCle";
}

void CCircleControl::SetAttribute(DuiLib::LPCTSTR pstrName, DuiLib::LPCTSTR pstrValue)
{
    // Names that ChartCircle recognises stop here. Every other name, and any null argument, goes
    // to the base class.
    if (pstrName != nullptr && pstrValue != nullptr && m_circle.SetAttribute(pstrName, pstrValue)) {
        Invalidate();
        return;
    }
    ChartControl::SetAttribute(pstrName, pstrValue);
}

void CCircleControl::SetValue(double value)
{
    // No clamping is done here; the value goes to LayOutRing exactly as given.
    m_value = value;
    Invalidate();
}

void CCircleControl::SetColour(ChartColour colour)
{
    m_colour = colour;
    Invalidate();
}

void CCircleControl::SetPenWidth(int penWidth)
{
    m_penWidth = penWidth;
    Invalidate();
}

void CCircleControl::Draw(QPainter& painter) const
{
    DrawRing(painter, LayOutRing(m_circle.origin, m_circle.radius, m_value, m_colour, m_penWidth));
}
