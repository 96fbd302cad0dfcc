/*
 * Treats Chinese as the first option. It starts selected unless the settings are English, and
 * storing passes the opposite of that choice to ChangeLanguage as the English flag.
 */
#include "ui/settings/KdCloudSysLangFrame.h"

#include "ui/framework/UiSettings.h"
#include "ui/settings/ChoiceFrameSkin.h"
#include "ui/settings/SystemSettingActions.h"
#include "ui/settings/TipLabel.h"

KdCloudSysLangFrame::KdCloudSysLangFrame()
    : ChoiceFrame("systemlang", ChoiceDialog::OptChinese, ChoiceDialog::OptEnglish)
{
}

bool KdCloudSysLangFrame::FirstSelectedAtStart()
{
    return !m_settings->IsEnglish();
}

void KdCloudSysLangFrame::Store(bool chinese)
{
    ShowResult(m_tip, SystemSettingActions(*m_client, *m_settings).ChangeLanguage(!chinese));
}
