#pragma once

#include "tools/adapter-sim/FaultRate.h"

#include <cstdint>
#include <random>
#include <string>

// Decides, reply by reply, whether the stand-in adapter sends a reply as it
// is, drops it, sends it corrupted or sends it padded beyond the size the
// operator program reads, so that the program's fault handling can be tried
// against real sockets.
class FaultInjector {
public:
    enum class Action { Deliver, Drop, Corrupt, Oversize };

    // The size of an oversize reply: the smallest reply the operator
    // program's link refuses as too large for its reply buffer.
    static constexpr size_t kOversizeBytes = 102400;

    FaultInjector(FaultRate drop, FaultRate corrupt, FaultRate oversize, uint64_t seed);

    // The action for the next reply. A reply hit by several faults gets the
    // first of drop, corrupt and oversize.
    Action Next();

    // A corrupted form of reply: its first half, which no JSON reader accepts.
    static std::string Corrupt(const std::string& reply);

    // An oversize form of reply: the same JSON followed by spaces up to
    // kOversizeBytes, so that only its size is wrong. A reply already that
    // long is returned as it is.
    static std::string Oversize(const std::string& reply);

private:
    FaultRate drop_;
    FaultRate corrupt_;
    FaultRate oversize_;
    std::mt19937_64 random_;
    uint64_t replies_ = 0;
};
