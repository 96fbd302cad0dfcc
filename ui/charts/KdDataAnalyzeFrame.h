#pragma once

#include "link/ChartData.h"
#include "ui/charts/CChartBuilderCallBack.h"
#include "ui/framework/KdFrameBase.h"

namespace DuiLib {
class CLabelUI;
}

// The monitor dashboard: one day of machine states as a time line and a pie
// with a legend in hours and percent, rings for the opening rate and the
// OEE, and the errors, warnings and informations per hour as lines.
//
// The window only shows what its opener hands it. The opener fills it before
// creating the window and may hand it newer data while it is open; the
// charts show the data at the next refresh tick (every minute), so a window
// that is being looked at does not change under the operator's eyes more
// often than that.
class KdDataAnalyzeFrame : public KdFrameBase {
public:
    // The refresh timer and its period.
    static constexpr DuiLib::UINT kRefreshTimer = 3;
    static constexpr DuiLib::UINT kRefreshPeriodMs = 60000;

    KdDataAnalyzeFrame();

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdDataAnalyzeFrame"; }

    // Each replaces one item of the data the charts are filled from.
    void SetTimeLine(ChartData::StateValues timeLine) { m_timeLine = std::move(timeLine); }
    void SetPie(ChartData::StateValues pie) { m_pie = std::move(pie); }
    void SetErrors(ChartData::CountItems errors) { m_errors = std::move(errors); }
    void SetWarnings(ChartData::CountItems warnings) { m_warnings = std::move(warnings); }
    void SetInfos(ChartData::CountItems infos) { m_infos = std::move(infos); }
    void SetOpenRate(double openRate) { m_openRate = openRate; }
    void SetOee(double oee) { m_oee = oee; }
    // Replaces all of the data at once with a copy of a parsed chart reply.
    void SetChartData(const ChartData& data);

    // Fills every chart and legend label from the data held now and repaints
    // the window. Runs on creation and at every refresh tick.
    void FillCharts();

protected:
    DuiLib::IDialogBuilderCallback* BuilderCallback() override { return &m_chartBuilder; }
    void InitWindow() override;
    DuiLib::LRESULT OnTimer(DuiLib::UINT id, DuiLib::BOOL& bHandled) override;

private:
    void ClearLegend();

    CChartBuilderCallBack m_chartBuilder;
    ChartData::StateValues m_timeLine;
    ChartData::StateValues m_pie;
    ChartData::CountItems m_errors;
    ChartData::CountItems m_warnings;
    ChartData::CountItems m_infos;
    double m_openRate = 0.0;
    double m_oee = 0.0;
    DuiLib::CControlUI* m_close = nullptr;
    DuiLib::CLabelUI* m_bottom = nullptr;
};
