#pragma once

#include "toolkit/CPaintManagerUI.h"
#include "ui/charts/ChartAttributes.h"
#include "ui/charts/ChartPainting.h"

#include <QPainter>
#include <QRect>
#include <cstring>
#include <optional>
#include <string_view>

// What the four charts share on top of their toolkit base (a control or a
// label): each is a drawing surface of its own at the rectangle that its
// "Wndpos" attribute gives in the window's client area (x, y, width, height),
// whatever place the layout would give it. The surface is white where the
// chart draws nothing, and the chart's coordinates count from its top-left
// corner. Without "Wndpos" the chart takes its place in the layout.
//
// The toolkit's own painting of the base (colours, images, text, border) is
// not done: the surface covers it.
template<class Base> class ChartControl : public Base {
public:
    // Returns this chart for its own class name (GetClass), and otherwise
    // what the base returns.
    DuiLib::LPVOID GetInterface(DuiLib::LPCTSTR pstrName) override
    {
        if (pstrName != nullptr && std::strcmp(pstrName, this->GetClass()) == 0) {
            return this;
        }
        return Base::GetInterface(pstrName);
    }

    void SetPos(DuiLib::RECT rc, bool bNeedInvalidate = true) override
    {
        if (m_wndPos) {
            rc = DuiLib::RECT {m_wndPos->left(), m_wndPos->top(), m_wndPos->left() + m_wndPos->width(),
                m_wndPos->top() + m_wndPos->height()};
        }
        Base::SetPos(rc, bNeedInvalidate);
    }

    // Takes "Wndpos"; every other attribute goes to the base.
    void SetAttribute(DuiLib::LPCTSTR pstrName, DuiLib::LPCTSTR pstrValue) override
    {
        if (pstrName != nullptr && pstrValue != nullptr && std::string_view(pstrName) == "Wndpos") {
            const auto numbers = ParseChartInts(pstrValue, 4);
            m_wndPos = QRect(numbers[0], numbers[1], numbers[2], numbers[3]);
            SetPos(this->GetPos());
            return;
        }
        Base::SetAttribute(pstrName, pstrValue);
    }

    void DoPaint(QPainter& painter, const DuiLib::RECT& rcPaint) override
    {
        const DuiLib::RECT& item = this->GetPos();
        const QRect surface(item.left, item.top, DuiLib::RectWidth(item), DuiLib::RectHeight(item));
        const QRect dirty(rcPaint.left, rcPaint.top, DuiLib::RectWidth(rcPaint), DuiLib::RectHeight(rcPaint));
        if (!surface.intersects(dirty)) {
            return;
        }
        painter.save();
        painter.setFont(DuiLib::CPaintManagerUI::GetDefaultFont());
        BeginChartSurface(painter, surface);
        Draw(painter);
        painter.restore();
    }

protected:
    // Draws the chart from its current data, in surface coordinates.
    virtual void Draw(QPainter& painter) const = 0;

private:
    std::optional<QRect> m_wndPos;
};
