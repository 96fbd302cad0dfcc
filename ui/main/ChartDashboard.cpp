/*
 * Looks up the dashboard's labels and charts once, when it is constructed. Fetch fills a ChartData
 * from the adapter; Show writes the summary labels first and then the legend, time line, pie, both
 * rate rings and the line chart. Any control pointer is null when the skin lacks that control, and
 * each write checks for it, so a partial skin just shows less.
 */
#include "ui/main/ChartDashboard.h"

#include "link/AdapterClient.h"
#include "link/ChartData.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/CPaintManagerUI.h"
#include "ui/charts/AnalysisStates.h"
#include "ui/charts/CCircleControl.h"
#include "ui/charts/CLineChart.h"
#include "ui/charts/CPieControl.h"
#include "ui/charts/CTimeLineUI.h"
#include "ui/framework/DashboardControlsSkin.h"
#include "ui/framework/FindControl.h"
#include "ui/main/AnalyzePageSkin.h"

#include <cstdio>
#include <iterator>

using namespace DuiLib;

namespace {

// For example, an open rate of 0.8567 times 100 gives "85.67".
std::string TwoDecimals(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2lf", value);
    return text;
}

void SetText(CLabelUI* label, const std::string& text)
{
    if (label != nullptr) {
        label->SetText(text);
    }
}

} // namespace

ChartDashboard::ChartDashboard(CPaintManagerUI& pm)
    : m_timeLine(FindControl<CTimeLineUI>(pm, DashboardControls::TimeLine1))
    , m_pie(FindControl<CPieControl>(pm, DashboardControls::Pie1))
    , m_openRate(FindControl<CCircleControl>(pm, DashboardControls::CirCle1))
    , m_oee(FindControl<CCircleControl>(pm, DashboardControls::CirCle2))
    , m_lines(FindControl<CLineChart>(pm, DashboardControls::Line1))
{
    using namespace AnalyzePage;
    // This order must match the Summary enum, because m_summary is indexed by its values.
    const char* summary[kSummaryCount] = {LabOpenRate, LabOeeRate, LabRuntime, LabIdletime, LabEstopTime,
        LabOfflineTime, LabErrorNum, LabWarnNum, LabInfoNum};
    for (int i = 0; i < kSummaryCount; ++i) {
        m_summary[i] = FindControl<CLabelUI>(pm, summary[i]);
    }
    // Legend labels are paired with kAnalysisStates by index, and the build fails if the two
    // counts differ.
    static_assert(std::size(kAnalysisStates) == std::tuple_size_v<decltype(m_legend)>);
    for (size_t i = 0; i < m_legend.size(); ++i) {
        m_legend[i] = FindControl<CLabelUI>(pm, kAnalysisStates[i].legendLabel);
    }
}

void ChartDashboard::Fetch(AdapterClient& client, ChartData& data)
{
    // Without a device id the data is reset, so Show then displays an empty record instead of the
    // previous reply.
    if (!client.CLIENT_REQ_DEVICEINFOLOCAL()) {
        data = ChartData {};
        return;
    }
    const std::string reply = client.ADAPTERUI_REQ_CHARTDATA(client.uuid());
    // An empty chart reply keeps whatever data the caller already holds.
    if (!reply.empty()) {
        data.Parse(reply);
    }
}

void ChartDashboard::Show(const ChartData& data)
{
    ShowSummary(data);
    ShowCharts(data);
}

double ChartDashboard::StateHours(const ChartData& data, const std::string& state)
{
    double seconds = 0.0;
    // The loop does not stop at the first match, so when a state appears twice its last value
    // wins. For example, "Running" at 5400 seconds gives 1.5 hours.
    for (const auto& [name, value] : data.pie) {
        if (name == state) {
            seconds = value;
        }
    }
    return seconds / 3600.0;
}

void ChartDashboard::ShowSummary(const ChartData& data)
{
    // Rates arrive as fractions and are shown as percentages; for example, 0.75 is shown as
    // "75.00".
    SetText(m_summary[OpenRate], TwoDecimals(data.openRate * 100.0));
    SetText(m_summary[Oee], TwoDecimals(data.oee * 100.0));
    SetText(m_summary[RunTime], TwoDecimals(StateHours(data, "Running")));
    SetText(m_summary[IdleTime], TwoDecimals(StateHours(data, "Idle")));
    SetText(m_summary[EstopTime], TwoDecimals(StateHours(data, "Estop")));
    SetText(m_summary[OfflineTime], TwoDecimals(StateHours(data, "Offline")));
    SetText(m_summary[Errors], std::to_string(ChartData::Total(data.errors)));
    SetText(m_summary[Warnings], std::to_string(ChartData::Total(data.warnings)));
    SetText(m_summary[Infos], std::to_string(ChartData::Total(data.infos)));
}

void ChartDashboard::ShowCharts(const ChartData& data)
{
    // Every legend label is cleared first, so a state missing from this reply shows a blank label
    // instead of the previous text.
    for (CLabelUI* label : m_legend) {
        SetText(label, "");
    }
    for (const auto& [name, seconds] : data.pie) {
        for (size_t i = 0; i < m_legend.size(); ++i) {
            // Only states named in kAnalysisStates get a legend; other pie entries are still drawn
            // by the pie.
            if (name == kAnalysisStates[i].name) {
                SetText(m_legend[i], AnalysisLegendText(seconds));
            }
        }
    }
    if (m_timeLine != nullptr) {
        m_timeLine->SetSegments(data.timeLine);
        m_timeLine->SetColours(AnalysisStateColours());
    }
    if (m_pie != nullptr) {
        m_pie->SetColours(AnalysisStateColours());
        m_pie->SetSlices(data.pie);
    }
    // Both rings take the same rate colour and are redrawn right after their value changes.
    for (auto [ring, value] : {std::pair {m_openRate, data.openRate}, std::pair {m_oee, data.oee}}) {
        if (ring != nullptr) {
            ring->SetValue(value);
            ring->SetColour(kRateColour);
            ring->Invalidate();
        }
    }
    if (m_lines != nullptr) {
        m_lines->SetSeries({LineSeries {data.errors, kErrorColour},
            LineSeries {data.warnings, kWarningColour}, LineSeries {data.infos, kInfoColour}});
        m_lines->Invalidate();
    }
    // The time line and pie are redrawn only after their segments, slices and colours are all set.
    for (CControlUI* chart : {static_cast<CControlUI*>(m_timeLine), static_cast<CControlUI*>(m_pie)}) {
        if (chart != nullptr) {
            chart->Invalidate();
        }
    }
}
