#pragma once

#include "ui/framework/KdPageContainer.h"

// The desktop main window's container of the data management page.
class KdCloudDataManage final : public KdPageContainer {
public:
    KdCloudDataManage()
        : KdPageContainer("datamanage")
    {
    }
};
