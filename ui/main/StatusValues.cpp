/*
 * Holds the single StatusValues instance, allocated on the first call.
 */
#include "ui/main/StatusValues.h"

StatusValues& StatusValues::Shared()
{
    static StatusValues* values = new StatusValues;
    return *values;
}
