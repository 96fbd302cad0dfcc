#pragma once

#include "platform/Clock.h"

#include <string>

// Formats the "RequestTimeStamp" of a request: the local time with seven
// fraction digits and the zone offset in whole hours, for example
// "2024-03-05T09:07:02.0450000+08:00" for bias -480. `biasMinutes` is the
// time-zone bias (UTC = local + bias); zones west of UTC and UTC itself are
// written with '-' ("-00:00"), the minutes of the offset are dropped.
std::string FormatRequestTimeStamp(const LocalTime& time, int biasMinutes);
