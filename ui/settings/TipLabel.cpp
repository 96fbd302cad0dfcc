/*
 * Writes a setting result into a tip label, coloured by its outcome.
 */
#include "ui/settings/TipLabel.h"

#include "toolkit/CLabelUI.h"

void ShowResult(DuiLib::CLabelUI* tip, const SettingResult& result)
{
    if (tip == nullptr) {
        return;
    }
    tip->SetTextColor(result.Colour());
    tip->SetText(result.text);
}
