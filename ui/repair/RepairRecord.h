#pragma once

#include <string>

// One repair report as the records show it; texts in the ANSI code page.
struct RepairRecord {
    std::string date; // as the adapter gives it
    std::string repairId;
    std::string status; // the display text of the status
    std::string handler;
    std::string problem;
};
