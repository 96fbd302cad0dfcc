#pragma once

#include "ui/framework/KdPageContainer.h"

// The desktop main window's container of the remote support page.
class KdCloudRemote final : public KdPageContainer {
public:
    KdCloudRemote()
        : KdPageContainer("remote")
    {
    }
};
