#pragma once

#include "ui/framework/KdPageContainer.h"

// The desktop main window's container of the system settings page.
class KdSystemSet final : public KdPageContainer {
public:
    KdSystemSet()
        : KdPageContainer("systemset")
    {
    }
};
