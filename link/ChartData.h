#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The machine's operating-time figures of one chart reply
// (ADAPTERUI_REQ_CHARTDATA): a time line and a pie of states, the counts of
// errors, warnings and informations, the open rate and the OEE.
struct ChartData {
    using StateValues = std::vector<std::pair<std::string, double>>;
    using CountItems = std::vector<std::pair<int, int>>;

    std::string uuid;
    StateValues timeLine; // (state, value) in reply order
    StateValues pie; // (state, seconds)
    CountItems errors;
    CountItems warnings;
    CountItems infos;
    double openRate = 0.0;
    double oee = 0.0;

    // Empties the lists and reads the reply text. A malformed text or a
    // mistyped field writes the error to standard output; what was read
    // before it stays.
    void Parse(const std::string& text);

    // Returns the sum of the counts of a list. The sum is 64 bits wide: a
    // day's counts near INT_MAX each would overflow an int.
    static std::int64_t Total(const CountItems& items);

    // Gives the pie's running, emergency stop, idle, offline and reserve
    // times in hours. A state the pie lacks leaves its argument untouched.
    void StateHours(double& running, double& estop, double& idle, double& offline, double& reserve) const;
};
