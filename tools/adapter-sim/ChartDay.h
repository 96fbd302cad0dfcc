#pragma once

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// A machine's day of states and events, from local midnight up to the time
// asked for. The whole day is drawn once from a seed made of the device id
// and the date, so asking again later extends the same day rather than
// inventing a new one.
class ChartDay {
public:
    struct Segment {
        std::string state; // "Running", "Idle", "Estop", "Offline", "Reserve"
        int seconds = 0;
    };

    // The fields of the chart reply for the device at the given moment:
    // "uuid", "OpenRate", "OEE", "TimeLineItems", "PieItems", "ErrorItems",
    // "WarningItems" and "InfoItems".
    static nlohmann::json Build(const std::string& uuid, std::chrono::system_clock::time_point now);

    // The day's segments up to secondsSinceMidnight; together they last
    // exactly that long. Exposed for tests.
    static std::vector<Segment> Timeline(const std::string& uuid, int dateKey, int secondsSinceMidnight);
};
