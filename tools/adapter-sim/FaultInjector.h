#pragma once

#include "tools/adapter-sim/FaultRate.h"

#include <cstdint>
#include <random>
#include <string>

// Decides, reply by reply, whether the stand-in adapter sends a reply as it
// is, drops it, or sends it corrupted, so that the operator program's fault
// handling can be tried against real sockets.
class FaultInjector {
public:
    enum class Action { Deliver, Drop, Corrupt };

    FaultInjector(FaultRate drop, FaultRate corrupt, uint64_t seed);

    // The action for the next reply. A reply hit by both faults is dropped.
    Action Next();

    // A corrupted form of reply: its first half, which no JSON reader accepts.
    static std::string Corrupt(const std::string& reply);

private:
    FaultRate drop_;
    FaultRate corrupt_;
    std::mt19937_64 random_;
    uint64_t replies_ = 0;
};
