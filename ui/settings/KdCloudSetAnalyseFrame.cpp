/*
 * Opens with the open option selected when the adapter reports data analysis on, and stores a
 * choice through SystemSettingActions.
 */
#include "ui/settings/KdCloudSetAnalyseFrame.h"

#include "link/AdapterClient.h"
#include "ui/framework/UiSettings.h"
#include "ui/settings/ChoiceFrameSkin.h"
#include "ui/settings/SystemSettingActions.h"
#include "ui/settings/TipLabel.h"

KdCloudSetAnalyseFrame::KdCloudSetAnalyseFrame()
    : ChoiceFrame("systemanalyse", ChoiceDialog::OptOpen, ChoiceDialog::OptClose)
{
}

bool KdCloudSetAnalyseFrame::FirstSelectedAtStart()
{
    // A failed read leaves the switch as last known, off at first.
    m_client->CLIENT_REQ_GETDATAANALYZEONOFF();
    return m_client->dataAnalyzeOn();
}

void KdCloudSetAnalyseFrame::Store(bool on)
{
    // When SetDataAnalysis returns no result there is nothing to report, and the tip keeps its
    // text.
    if (const auto result = SystemSettingActions(*m_client, *m_settings).SetDataAnalysis(on)) {
        ShowResult(m_tip, *result);
    }
}
