/*
 * Fills a ChartData from one chart reply and derives figures from it. Parse clears the five lists,
 * then reads each key only when it is present. The state lists go through DecimalValue and the
 * count lists through ToInt32, each checked to be an array by ArrayAt first. Total sums a count
 * list, and StateHours turns the pie's seconds into hours. uuid, openRate and oee are not reset,
 * so a reply lacking them keeps the earlier values.
 */
#include "link/ChartData.h"

#include "link/JsonNumber.h"
#include "link/LinkErrorOutput.h"

#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// The adapter sends state values as decimal texts; a text that does not start
// with a number counts as 0. Independent of the process's locale.
double DecimalValue(const std::string& text)
{
    // std::from_chars accepts neither leading blanks nor a '+', so both are skipped here: " +12.5"
    // gives 12.5, while "abc" gives 0.
    size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) {
        ++start;
    }
    if (start < text.size() && text[start] == '+') {
        ++start;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    return error == std::errc() ? value : 0.0;
}

void ReadStateValues(const json& items, ChartData::StateValues& into)
{
    for (const json& item : items) {
        // at and get throw when "key" or "value" is missing or not a text; Parse's catch reports
        // it, and the items added so far stay.
        into.emplace_back(
            item.at("key").get<std::string>(), DecimalValue(item.at("value").get<std::string>()));
    }
}

void ReadCounts(const json& items, ChartData::CountItems& into)
{
    for (const json& item : items) {
        // ToInt32 rejects a text, a boolean or a fraction, so "key": "3" throws.
        into.emplace_back(ToInt32(item.at("key")), ToInt32(item.at("value")));
    }
}

// Iterating a JSON value that is not an array would visit the value itself.
const json& ArrayAt(const json& reply, const char* key)
{
    const json& value = reply.at(key);
    if (!value.is_array()) {
        throw json::type_error::create(302, std::string(key) + " must be an array", &value);
    }
    return value;
}

} // namespace

void ChartData::Parse(const std::string& text)
{
    timeLine.clear();
    pie.clear();
    errors.clear();
    warnings.clear();
    infos.clear();
    try {
        const json reply = json::parse(text);
        if (reply.contains("uuid")) {
            uuid = reply.at("uuid").get<std::string>();
        }
        if (reply.contains("OpenRate")) {
            openRate = reply.at("OpenRate").get<double>();
        }
        if (reply.contains("OEE")) {
            oee = reply.at("OEE").get<double>();
        }
        // The lists are read in this order, so a bad ErrorItems leaves InfoItems and WarningItems
        // empty.
        if (reply.contains("TimeLineItems")) {
            ReadStateValues(ArrayAt(reply, "TimeLineItems"), timeLine);
        }
        if (reply.contains("PieItems")) {
            ReadStateValues(ArrayAt(reply, "PieItems"), pie);
        }
        if (reply.contains("ErrorItems")) {
            ReadCounts(ArrayAt(reply, "ErrorItems"), errors);
        }
        if (reply.contains("InfoItems")) {
            ReadCounts(ArrayAt(reply, "InfoItems"), infos);
        }
        if (reply.contains("WarningItems")) {
            ReadCounts(ArrayAt(reply, "WarningItems"), warnings);
        }
    } catch (const std::exception& error) {
        WriteLinkError(error);
    }
}

std::int64_t ChartData::Total(const CountItems& items)
{
    std::int64_t total = 0;
    for (const auto& [hour, count] : items) {
        total += count;
    }
    return total;
}

void ChartData::StateHours(
    double& running, double& estop, double& idle, double& offline, double& reserve) const
{
    // Each state takes the first pie entry whose key matches exactly: a pie entry ("Idle", 7200)
    // sets idle to 2.0.
    const std::pair<const char*, double*> states[] = {{"Running", &running}, {"Estop", &estop},
        {"Idle", &idle}, {"Offline", &offline}, {"Reserve", &reserve}};
    for (const auto& [state, hours] : states) {
        for (const auto& [key, seconds] : pie) {
            if (key == state) {
                *hours = seconds / 3600.0;
                break;
            }
        }
    }
}
