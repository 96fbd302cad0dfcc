#pragma once

#include "toolkit/UIInterfaces.h"

// The main window's builder callback: the six page containers of the
// desktop dashboard and the four chart controls, by their skin class names
// (compared exactly: "DataManaget" ends in a t). Any other name gives none,
// so the toolkit creates its standard control.
class CDialogBuilderCallbackEx : public DuiLib::IDialogBuilderCallback {
public:
    DuiLib::CControlUI* CreateControl(DuiLib::LPCTSTR pstrClass) override;
};
