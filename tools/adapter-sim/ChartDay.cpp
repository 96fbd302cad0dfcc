/*
 * Draws a repeatable, made-up working day for a device and turns it into chart reply fields.
 * WholeDay builds the full 24-hour sequence of states from a generator seeded with the device id
 * and the date. Timeline cuts that sequence at the current second. Build sums the cut timeline
 * into pie totals, open rate and OEE, and HourCounts adds per-hour error, warning and info counts.
 * Each kind of value uses its own salt, so drawing one never shifts the random numbers of another.
 */
#include "tools/adapter-sim/ChartDay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <functional>
#include <map>
#include <random>

namespace {

constexpr int kDaySeconds = 24 * 3600;
constexpr std::array<const char*, 5> kStates = {"Running", "Idle", "Estop", "Offline", "Reserve"};

std::mt19937_64 DayGenerator(const std::string& uuid, int dateKey, int salt)
{
    // std::hash is implementation-defined, so the same id and date repeat a day only with the same
    // standard library. The salt keeps the streams apart: 1 for the day, 2 for the rates, and 100
    // times salt plus the hour for hourly counts.
    return std::mt19937_64(
        std::hash<std::string> {}(uuid) ^ (static_cast<uint64_t>(dateKey) * 1000003u + salt));
}

int Between(std::mt19937_64& random, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random);
}

// The full day: offline until the shift starts, then runs broken by idle
// spells, an occasional emergency stop and a reserved lunch break, offline
// again after the shift.
std::vector<ChartDay::Segment> WholeDay(const std::string& uuid, int dateKey)
{
    auto random = DayGenerator(uuid, dateKey, 1);
    std::vector<ChartDay::Segment> day;
    // The shift starts between 06:00 and 07:30 and ends between 21:00 and 22:30, and lunch is due
    // between 12:00 and 12:30, all in seconds since midnight.
    int shiftStart = Between(random, 6 * 3600, 7 * 3600 + 1800);
    int shiftEnd = Between(random, 21 * 3600, 22 * 3600 + 1800);
    int lunch = 12 * 3600 + Between(random, 0, 1800);
    day.push_back({"Offline", shiftStart});
    int t = shiftStart;
    bool lunchTaken = false;
    while (t < shiftEnd) {
        ChartDay::Segment segment;
        // Lunch is taken at the first segment boundary at or after its time, so it can begin later
        // than drawn.
        if (!lunchTaken && t >= lunch) {
            segment = {"Reserve", Between(random, 1800, 3600)};
            lunchTaken = true;
        } else if (!day.empty() && day.back().state == "Running") {
            // After running, one draw in ten is an emergency stop and the rest are idle spells.
            // Every other kind of segment is followed by running.
            bool estop = Between(random, 0, 9) == 0;
            segment = estop ? ChartDay::Segment {"Estop", Between(random, 120, 600)}
                            : ChartDay::Segment {"Idle", Between(random, 300, 1800)};
        } else {
            segment = {"Running", Between(random, 1200, 5400)};
        }
        // Clipping makes the shift end exactly at shiftEnd: with 300 s left, a drawn 1200 s run
        // becomes a 300 s run.
        segment.seconds = std::min(segment.seconds, shiftEnd - t);
        day.push_back(segment);
        t += segment.seconds;
    }
    // The closing offline segment fills up to 86400 s, so the whole day always sums to 24 hours.
    day.push_back({"Offline", kDaySeconds - t});
    return day;
}

int DateKey(const std::tm& local)
{
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

double Rounded(double value)
{
    return std::round(value * 10000.0) / 10000.0;
}

// Counts per hour from hour 0 to the current hour. Each hour draws from its
// own seed, so an hour's count stays the same as the day goes on.
nlohmann::json HourCounts(const std::string& uuid, int dateKey, int salt,
    const std::vector<ChartDay::Segment>& timeline, int hours, int low, int high, const char* boostState)
{
    // Which states each hour saw, so that counts follow the machine's work.
    std::vector<std::map<std::string, int>> perHour(hours + 1);
    int t = 0;
    for (const auto& segment : timeline) {
        // Time is sampled per minute from each segment's start, so a segment's last partial minute
        // counts as a full 60 s; the min keeps the index inside the vector.
        for (int s = t; s < t + segment.seconds; s += 60) {
            perHour[std::min(s / 3600, hours)][segment.state] += 60;
        }
        t += segment.seconds;
    }
    nlohmann::json items = nlohmann::json::array();
    for (int hour = 0; hour <= hours; ++hour) {
        auto random = DayGenerator(uuid, dateKey, salt * 100 + hour);
        int working = perHour[hour]["Running"] + perHour[hour]["Idle"] + perHour[hour]["Estop"];
        // An hour with only offline or lunch time gets 0.
        int count = working > 0 ? Between(random, low, high) : 0;
        if (boostState && perHour[hour][boostState] > 0) {
            // Because the hour's seed is fixed, a finished hour repeats its count, while the
            // current hour can still change as its states grow.
            count += Between(random, 1, 3);
        }
        items.push_back({{"key", hour}, {"value", count}});
    }
    return items;
}

} // namespace

std::vector<ChartDay::Segment> ChartDay::Timeline(
    const std::string& uuid, int dateKey, int secondsSinceMidnight)
{
    std::vector<Segment> cut;
    int t = 0;
    for (const auto& segment : WholeDay(uuid, dateKey)) {
        // A secondsSinceMidnight of 0 yields an empty timeline.
        if (t >= secondsSinceMidnight) {
            break;
        }
        int seconds = std::min(segment.seconds, secondsSinceMidnight - t);
        if (seconds > 0) {
            cut.push_back({segment.state, seconds});
        }
        t += seconds;
    }
    return cut;
}

nlohmann::json ChartDay::Build(const std::string& uuid, std::chrono::system_clock::time_point now)
{
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local {};
    localtime_r(&seconds, &local);
    // For example, 08:30:15 gives 30615 seconds since midnight.
    int elapsed = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    int dateKey = DateKey(local);
    auto timeline = Timeline(uuid, dateKey, elapsed);

    std::map<std::string, int> totals;
    nlohmann::json timelineItems = nlohmann::json::array();
    for (const auto& segment : timeline) {
        timelineItems.push_back({{"key", segment.state}, {"value", std::to_string(segment.seconds)}});
        totals[segment.state] += segment.seconds;
    }
    nlohmann::json pieItems = nlohmann::json::array();
    for (const char* state : kStates) {
        // All five states appear in fixed order, with 0 for states not seen yet.
        pieItems.push_back({{"key", state}, {"value", std::to_string(totals[state])}});
    }

    // Open rate is running time over planned time: 7000 s running out of 10000 s planned gives
    // 0.7, and with performance 0.9 and quality 0.97, OEE rounds to 0.6111.
    int planned = elapsed - totals["Offline"] - totals["Reserve"];
    double openRate = planned > 0 ? static_cast<double>(totals["Running"]) / planned : 0.0;
    auto random = DayGenerator(uuid, dateKey, 2);
    double performance = std::uniform_real_distribution<double>(0.85, 0.95)(random);
    double quality = std::uniform_real_distribution<double>(0.95, 0.99)(random);

    // The hourly lists run from hour 0 to the current hour inclusive, so at 08:30 each has 9
    // items.
    int hours = local.tm_hour;
    nlohmann::json reply;
    reply["uuid"] = uuid;
    reply["OpenRate"] = Rounded(openRate);
    reply["OEE"] = Rounded(openRate * performance * quality);
    reply["TimeLineItems"] = std::move(timelineItems);
    reply["PieItems"] = std::move(pieItems);
    reply["ErrorItems"] = HourCounts(uuid, dateKey, 3, timeline, hours, 0, 1, "Estop");
    reply["WarningItems"] = HourCounts(uuid, dateKey, 4, timeline, hours, 0, 4, nullptr);
    reply["InfoItems"] = HourCounts(uuid, dateKey, 5, timeline, hours, 1, 8, nullptr);
    return reply;
}
