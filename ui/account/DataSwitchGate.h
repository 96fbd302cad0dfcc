#pragma once

#include "ui/settings/ClickGuard.h"

// The gate shared by the data management dialog's three switches (MTConnect,
// OPC UA, backup): a press within two seconds of the previous press of any of
// them does nothing. One per process.
ClickGuard& DataSwitchGate();
