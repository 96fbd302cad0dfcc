/*
 * Maps skin class names to newly allocated chart controls for the dialog builder.
 */
#include "ui/charts/CChartBuilderCallBack.h"

#include "ui/charts/CCircleControl.h"
#include "ui/charts/CLineChart.h"
#include "ui/charts/CPieControl.h"
#include "ui/charts/CTimeLineUI.h"

#include <string_view>

DuiLib::CControlUI* CChartBuilderCallBack::CreateControl(DuiLib::LPCTSTR pstrClass)
{
    // A null class name yields null, as an unknown name does. The comparison is exact, so "Circle"
    // would not match "CirCle".
    if (pstrClass == nullptr) {
        return nullptr;
    }
    const std::string_view name(pstrClass);
    if (name == "TimeLine") {
        return new CTimeLineUI;
    }
    if (name == "CirCle") {
        return new CCircleControl;
    }
    if (name == "Pie") {
        return new CPieControl;
    }
    if (name == "Line") {
        return new CLineChart;
    }
    return nullptr;
}
