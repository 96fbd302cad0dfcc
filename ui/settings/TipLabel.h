#pragma once

#include "ui/settings/SettingResult.h"

namespace DuiLib {
class CLabelUI;
}

// Shows a result in a dialog's tip label, in the colour of its outcome. A
// missing label shows nothing.
void ShowResult(DuiLib::CLabelUI* tip, const SettingResult& result);
