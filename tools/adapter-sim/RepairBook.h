#pragma once

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The repair reports of the device. Reports made while the program runs are
// taken up by a service technician after a while and finished later.
class RepairBook {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // Starts with a history of finished, closed and open reports before start.
    explicit RepairBook(TimePoint start);

    // Files a report and returns its repair id.
    std::string Add(const std::string& content, TimePoint now);

    size_t Count() const { return records_.size(); }

    // Page (1-based) of pageSize records, newest first, as reply fields
    // "allnum" and "value" (objects with "createtime", "repairid", "status",
    // "handler", "content"). A page past the end is empty.
    nlohmann::json Page(int page, int pageSize, TimePoint now) const;

    // How long a new report waits before a technician takes it, and how long
    // the technician needs.
    static constexpr std::chrono::minutes kTakenAfter {10};
    static constexpr std::chrono::minutes kDoneAfter {60};

private:
    struct Record {
        TimePoint created;
        std::string repairId;
        std::string status; // "1" untreated, "2" treating, "3" processed, "4" closed
        std::string handler;
        std::string content;
        bool progresses = false;
    };

    nlohmann::json ToJson(const Record& record, TimePoint now) const;

    std::vector<Record> records_; // oldest first
    int nextNumber_ = 1;
};
