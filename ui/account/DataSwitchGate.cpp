/*
 * Hands every caller the one gate, a function-local static built on its first call.
 */
#include "ui/account/DataSwitchGate.h"

ClickGuard& DataSwitchGate()
{
    static ClickGuard gate;
    return gate;
}
