#pragma once

#include "link/DeviceInfo.h"

// A device record with every required item, valid phones, no e-mail and a
// free type text.
inline DeviceInfo CompleteRecord()
{
    DeviceInfo record;
    record.brand = "KD";
    record.model = "VMC-850";
    record.manufacturer = "Maker";
    record.company = "Plant 3";
    record.contactName = "Li";
    record.contactPhone = "13800000000";
    record.serviceNum = "13900000000";
    record.typeMachine = "Mill";
    return record;
}
