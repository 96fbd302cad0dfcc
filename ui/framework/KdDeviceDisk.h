#pragma once

#include "ui/framework/KdPageContainer.h"

// The desktop main window's container of the device disk page.
class KdDeviceDisk final : public KdPageContainer {
public:
    KdDeviceDisk()
        : KdPageContainer("kddrive")
    {
    }
};
