#pragma once

#include "ui/framework/KdPageContainer.h"

// The desktop main window's container of the repair page.
class KdCloudOnlineFix final : public KdPageContainer {
public:
    KdCloudOnlineFix()
        : KdPageContainer("onlinefix")
    {
    }
};
