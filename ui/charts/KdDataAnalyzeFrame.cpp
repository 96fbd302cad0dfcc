/*
 * Runs the dashboard window. It keeps the latest chart data handed to it, and on creation and on
 * every refresh tick FillCharts pushes that data into the chart controls and legend labels found
 * by name in the skin, then repaints. InitWindow binds the close control, adapts it to the model,
 * starts the timer and fills once. OnTimer handles only its own timer id. The data setters never
 * repaint by themselves.
 */
#include "ui/charts/KdDataAnalyzeFrame.h"

#include "toolkit/CButtonUI.h"
#include "toolkit/CLabelUI.h"
#include "toolkit/WinApi.h"
#include "ui/charts/AnalysisStates.h"
#include "ui/charts/CCircleControl.h"
#include "ui/charts/CLineChart.h"
#include "ui/charts/CPieControl.h"
#include "ui/charts/CTimeLineUI.h"
#include "ui/charts/KdDataAnalyzeFrameSkin.h"
#include "ui/framework/DashboardControlsSkin.h"
#include "ui/framework/UiSettings.h"

using namespace DuiLib;

KdDataAnalyzeFrame::KdDataAnalyzeFrame()
    : KdFrameBase("analychart", SkinVariants::LanguageOnly)
{
}

void KdDataAnalyzeFrame::SetChartData(const ChartData& data)
{
    // Every field is replaced, so nothing from earlier data survives; the charts show the new data
    // at the next fill.
    m_timeLine = data.timeLine;
    m_pie = data.pie;
    m_errors = data.errors;
    m_warnings = data.warnings;
    m_infos = data.infos;
    m_openRate = data.openRate;
    m_oee = data.oee;
}

void KdDataAnalyzeFrame::InitWindow()
{
    const bool panel = m_settings->IsPanel();
    using namespace AnalysisWindow;
    using C = ControlBinding<KdDataAnalyzeFrame>;
    // F7 closes on every model but the desktop; only the keypads show its
    // picture on the close button.
    const C controls[] = {
        C(BtnClose).Into<&KdDataAnalyzeFrame::m_close>().Key(panel ? VK_F7 : 0).OnClickBack(),
        C(LabBottom).Into<&KdDataAnalyzeFrame::m_bottom>(),
    };
    BindControls(controls);
    // Models that are neither normal nor panels get F7 as a soft key that goes back.
    if (!m_settings->IsNormal() && !panel) {
        m_softKeys.Bind(VK_F7, nullptr, [this] { Back(); });
    }
    if (m_close != nullptr && panel) {
        // The same skin serves every model: on the keypads the close button
        // becomes the back key and shows the model's F7 picture.
        m_close->SetBkImage(m_softKeys.KeyImage(7, false));
        m_close->SetAttribute("pushedimage", m_softKeys.KeyImage(7, true).c_str());
        m_close->SetAttribute("textpadding", "4,20,4,2");
        m_close->SetAttribute("bkcolor", "#00000000");
        m_close->SetAttribute("hotbkcolor", "#00000000");
        m_close->SetAttribute("pushedbkcolor", "#00000000");
        m_close->SetAttribute("bordersize", "0");
    }
    if (m_bottom != nullptr) {
        m_bottom->SetMultiLine(true);
    }
    // The timer starts before the first fill, so the next refresh comes one period after the
    // window opens.
    SetTimer(m_hWnd, kRefreshTimer, kRefreshPeriodMs);
    FillCharts();
}

LRESULT KdDataAnalyzeFrame::OnTimer(UINT id, BOOL& bHandled)
{
    // Any other timer belongs to the base frame.
    if (id != kRefreshTimer) {
        return KdFrameBase::OnTimer(id, bHandled);
    }
    FillCharts();
    bHandled = TRUE;
    return 0;
}

void KdDataAnalyzeFrame::ClearLegend()
{
    for (const AnalysisState& state : kAnalysisStates) {
        if (auto* label = Find<CControlUI>(state.legendLabel)) {
            label->SetText("");
        }
    }
}

void KdDataAnalyzeFrame::FillCharts()
{
    using namespace DashboardControls;
    // Clearing first leaves the label of a state that is absent from the pie data empty, instead
    // of showing an older figure.
    ClearLegend();
    if (auto* timeLine = Find<CTimeLineUI>(TimeLine1)) {
        timeLine->SetSegments(m_timeLine);
        timeLine->SetColours(AnalysisStateColours());
    }
    if (auto* pie = Find<CPieControl>(Pie1)) {
        pie->SetColours(AnalysisStateColours());
        pie->SetSlices(m_pie);
    }
    const std::pair<const char*, double> rings[] = {{CirCle1, m_openRate}, {CirCle2, m_oee}};
    for (const auto& [name, value] : rings) {
        if (auto* ring = Find<CCircleControl>(name)) {
            ring->SetValue(value);
            ring->SetColour(kRateColour);
        }
    }
    // The legend follows the pie data. Names that are not among the known states are skipped, and
    // a name given twice shows its last duration.
    for (const auto& [name, seconds] : m_pie) {
        const AnalysisState* state = FindAnalysisState(name);
        if (state == nullptr) {
            continue;
        }
        if (auto* label = Find<CControlUI>(state->legendLabel)) {
            label->SetText(AnalysisLegendText(seconds));
        }
    }
    if (auto* line = Find<CLineChart>(Line1)) {
        // Errors, warnings and informations are drawn in that order, so informations lie on top.
        line->SetSeries({LineSeries {m_errors, kErrorColour}, LineSeries {m_warnings, kWarningColour},
            LineSeries {m_infos, kInfoColour}});
    }
    // InvalidateRect marks the whole client area and UpdateWindow paints it before FillCharts
    // returns. Before the window exists, only the controls are updated.
    if (m_hWnd != nullptr) {
        InvalidateRect(m_hWnd, nullptr, TRUE);
        UpdateWindow(m_hWnd);
    }
}
