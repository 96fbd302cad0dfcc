#pragma once

#include "toolkit/UIInterfaces.h"

// Creates the chart controls of a skin: "TimeLine" (CTimeLineUI), "CirCle"
// (CCircleControl), "Pie" (CPieControl) and "Line" (CLineChart). Names are
// compared exactly.
class CChartBuilderCallBack : public DuiLib::IDialogBuilderCallback {
public:
    // Returns a new chart for one of the four class names, owned by the
    // caller, or null for any other name.
    DuiLib::CControlUI* CreateControl(DuiLib::LPCTSTR pstrClass) override;
};
