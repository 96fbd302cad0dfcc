#pragma once

#include "ui/settings/ChoiceFrame.h"

// Chooses the interface language the adapter stores for the next start; the
// running program keeps its language.
class KdCloudSysLangFrame final : public ChoiceFrame {
public:
    KdCloudSysLangFrame();

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdCloudSysLangFrame"; }

private:
    bool FirstSelectedAtStart() override;
    void Store(bool chinese) override;
};
