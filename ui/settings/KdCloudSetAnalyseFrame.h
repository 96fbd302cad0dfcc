#pragma once

#include "ui/settings/ChoiceFrame.h"

// Switches the adapter's data analysis on or off.
class KdCloudSetAnalyseFrame final : public ChoiceFrame {
public:
    KdCloudSetAnalyseFrame();

    DuiLib::LPCTSTR GetWindowClassName() const override { return "KdCloudSetAnalyseFrame"; }

private:
    bool FirstSelectedAtStart() override;
    void Store(bool on) override;
};
