/*
 * Creates the dashboard's page containers by skin class name. Six fixed names are compared exactly
 * and case-sensitively, each mapped to a function that allocates that page type. Any other name
 * goes to a chart builder callback, whose answer is returned as it is.
 */
#include "ui/framework/CDialogBuilderCallbackEx.h"

#include "ui/charts/CChartBuilderCallBack.h"
#include "ui/framework/KdCloudDataManage.h"
#include "ui/framework/KdCloudOnlineFix.h"
#include "ui/framework/KdCloudRemote.h"
#include "ui/framework/KdDataAnalyze.h"
#include "ui/framework/KdDeviceDisk.h"
#include "ui/framework/KdSystemSet.h"

#include <cstring>

namespace {

struct PageFactory {
    const char* className;
    DuiLib::CControlUI* (*create)();
};

// One instance per page type, so the table can hold plain function pointers.
template<typename Page> DuiLib::CControlUI* CreatePage()
{
    return new Page;
}

constexpr PageFactory kPages[] = {
    {"DataManaget", &CreatePage<KdCloudDataManage>},
    {"Remote", &CreatePage<KdCloudRemote>},
    {"OnlineFix", &CreatePage<KdCloudOnlineFix>},
    {"DataAnalyze", &CreatePage<KdDataAnalyze>},
    {"SystemSet", &CreatePage<KdSystemSet>},
    {"DeviceDisk", &CreatePage<KdDeviceDisk>},
};

} // namespace

DuiLib::CControlUI* CDialogBuilderCallbackEx::CreateControl(DuiLib::LPCTSTR pstrClass)
{
    // A null class name makes no control and never reaches the chart callback.
    if (pstrClass == nullptr) {
        return nullptr;
    }
    for (const PageFactory& page : kPages) {
        if (std::strcmp(pstrClass, page.className) == 0) {
            return page.create();
        }
    }
    // Made fresh for each unmatched name; only its CreateControl result is used.
    CChartBuilderCallBack charts;
    return charts.CreateControl(pstrClass);
}
