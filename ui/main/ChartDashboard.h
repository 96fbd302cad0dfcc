#pragma once

#include <array>
#include <string>

class AdapterClient;
struct ChartData;
class CCircleControl;
class CLineChart;
class CPieControl;
class CTimeLineUI;

namespace DuiLib {
class CLabelUI;
class CPaintManagerUI;
} // namespace DuiLib

// The day's machine figures on the main window: the summary labels of the
// desktop face's analysis page, and the charts with their legend on the
// panel faces' menu screen. Controls missing from the skin are skipped.
class ChartDashboard {
public:
    // Looks the labels and charts up in `pm` once.
    explicit ChartDashboard(DuiLib::CPaintManagerUI& pm);

    // Asks the adapter for the device id and then for its chart data, and
    // stores the reply in `data`. Without a device id `data` is emptied;
    // an empty chart reply leaves it as it was.
    static void Fetch(AdapterClient& client, ChartData& data);

    // Shows `data` in the summary labels and the charts.
    void Show(const ChartData& data);

    // Returns a pie state's hours ("Running", "Idle", ...); the last entry of
    // the state counts, and a missing state gives 0.
    static double StateHours(const ChartData& data, const std::string& state);

private:
    void ShowSummary(const ChartData& data);
    void ShowCharts(const ChartData& data);

    enum Summary {
        OpenRate,
        Oee,
        RunTime,
        IdleTime,
        EstopTime,
        OfflineTime,
        Errors,
        Warnings,
        Infos,
        kSummaryCount
    };
    std::array<DuiLib::CLabelUI*, kSummaryCount> m_summary {};
    std::array<DuiLib::CLabelUI*, 5> m_legend {};
    CTimeLineUI* m_timeLine = nullptr;
    CPieControl* m_pie = nullptr;
    CCircleControl* m_openRate = nullptr;
    CCircleControl* m_oee = nullptr;
    CLineChart* m_lines = nullptr;
};
