/*
 * Picks a fault for each outgoing reply from three FaultRate settings and a seeded generator, and
 * builds the corrupted or padded reply text. Next must be called exactly once per reply, since its
 * counter supplies the reply number that every-Nth rates test.
 */
#include "tools/adapter-sim/FaultInjector.h"

FaultInjector::FaultInjector(FaultRate drop, FaultRate corrupt, FaultRate oversize, uint64_t seed)
    : drop_(drop)
    , corrupt_(corrupt)
    , oversize_(oversize)
    , random_(seed)
{
}

FaultInjector::Action FaultInjector::Next()
{
    ++replies_;
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    // All three draws are taken on every call, even for rates that ignore them, so a given seed
    // yields the same sequence however the rates are set.
    double dropDraw = uniform(random_);
    double corruptDraw = uniform(random_);
    double oversizeDraw = uniform(random_);
    if (drop_.Hits(replies_, dropDraw)) {
        return Action::Drop;
    }
    if (corrupt_.Hits(replies_, corruptDraw)) {
        return Action::Corrupt;
    }
    if (oversize_.Hits(replies_, oversizeDraw)) {
        return Action::Oversize;
    }
    return Action::Deliver;
}

std::string FaultInjector::Corrupt(const std::string& reply)
{
    // A 10-byte reply keeps 5 bytes; an empty or 1-byte reply becomes empty.
    return reply.substr(0, reply.size() / 2);
}

std::string FaultInjector::Oversize(const std::string& reply)
{
    std::string padded = reply;
    if (padded.size() < kOversizeBytes) {
        padded.resize(kOversizeBytes, ' ');
    }
    return padded;
}
