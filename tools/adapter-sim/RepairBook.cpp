/*
 * Keeps repair reports oldest first, starting from a generated history before start. Reports filed
 * through Add advance from untreated to treating to processed as time passes. That status is
 * derived in ToJson from the time asked about rather than stored, and Page serves the reports
 * newest first.
 */
#include "tools/adapter-sim/RepairBook.h"

#include <ctime>

namespace {

std::string FormatTime(RepairBook::TimePoint when, const char* format)
{
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local {};
    // localtime_r converts in the local time zone, so ids and creation times depend on the host's
    // zone.
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, format, &local);
    return text;
}

const char* const kHandlers[] = {"王工", "李工", "Service Team", "赵工"};

} // namespace

RepairBook::RepairBook(TimePoint start)
{
    static const char* const kProblems[] = {"主轴异响，转速波动", "X轴伺服报警 ALM 421", "冷却液泵不出水",
        "Tool changer stops at pocket 12", "润滑油压力低报警", "急停按钮无法复位",
        "Spindle temperature too high", "Z轴回零偏差0.02mm", "刀库门传感器故障"};
    // Every third day, 21 reports back in time; all but the newest two closed.
    for (int i = 20; i >= 0; --i) {
        Record record;
        // Report i lies 72·i + 5 + i%7 hours before start: i = 1 gives 78 h, and i = 20 gives 1451
        // h.
        record.created = start - std::chrono::hours(24 * 3 * i + 5 + i % 7);
        // Numbers start at 1001 in creation order, so the oldest generated report gets 1001 and
        // Add continues the count.
        record.repairId = "BX" + FormatTime(record.created, "%Y%m%d") + std::to_string(1000 + nextNumber_++);
        // The newest report is untreated and the next treating. Of the rest, i = 6, 12 and 18 are
        // closed and the others processed.
        record.status = i == 0 ? "1" : i == 1 ? "2" : (i % 6 == 0 ? "4" : "3");
        record.handler = i == 0 ? "" : kHandlers[i % 4];
        record.content = kProblems[i % 9];
        records_.push_back(record);
    }
}

std::string RepairBook::Add(const std::string& content, TimePoint now)
{
    Record record;
    record.created = now;
    record.repairId = "BX" + FormatTime(now, "%Y%m%d") + std::to_string(1000 + nextNumber_++);
    record.status = "1";
    record.content = content;
    // Only reports filed here advance over time; generated ones keep their stored status.
    record.progresses = true;
    records_.push_back(record);
    return record.repairId;
}

nlohmann::json RepairBook::ToJson(const Record& record, TimePoint now) const
{
    std::string status = record.status;
    std::string handler = record.handler;
    // Under 10 minutes the stored "1" stands, from 10 to under 60 minutes the report reads "2",
    // and from 60 minutes "3". The handler is picked by the id's last character code modulo 4: a
    // last digit '2' (code 50) picks index 2.
    if (record.progresses && now - record.created >= kTakenAfter) {
        status = now - record.created >= kDoneAfter ? "3" : "2";
        handler = kHandlers[record.repairId.back() % 4];
    }
    return {{"createtime", FormatTime(record.created, "%Y-%m-%d %H:%M:%S")}, {"repairid", record.repairId},
        {"status", status}, {"handler", handler}, {"content", record.content}};
}

nlohmann::json RepairBook::Page(int page, int pageSize, TimePoint now) const
{
    nlohmann::json value = nlohmann::json::array();
    if (page >= 1 && pageSize >= 1) {
        // Page 2 of size 10 covers positions 10 to 19 counted from the newest; the reversed index
        // maps each position into the oldest-first vector.
        size_t first = static_cast<size_t>(page - 1) * static_cast<size_t>(pageSize);
        for (size_t i = first; i < records_.size() && i < first + static_cast<size_t>(pageSize); ++i) {
            value.push_back(ToJson(records_[records_.size() - 1 - i], now));
        }
    }
    // allnum is always the full count, even for an invalid or past-end page.
    return {{"allnum", records_.size()}, {"value", value}};
}
