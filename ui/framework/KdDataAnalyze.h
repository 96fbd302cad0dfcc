#pragma once

#include "ui/framework/KdPageContainer.h"

// The desktop main window's container of the data analysis page.
class KdDataAnalyze final : public KdPageContainer {
public:
    KdDataAnalyze()
        : KdPageContainer("analyze")
    {
    }
};
