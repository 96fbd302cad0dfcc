#include "tools/adapter-sim/FaultInjector.h"

FaultInjector::FaultInjector(FaultRate drop, FaultRate corrupt, uint64_t seed)
    : drop_(drop)
    , corrupt_(corrupt)
    , random_(seed)
{
}

FaultInjector::Action FaultInjector::Next()
{
    ++replies_;
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    double dropDraw = uniform(random_);
    double corruptDraw = uniform(random_);
    if (drop_.Hits(replies_, dropDraw))
        return Action::Drop;
    if (corrupt_.Hits(replies_, corruptDraw))
        return Action::Corrupt;
    return Action::Deliver;
}

std::string FaultInjector::Corrupt(const std::string& reply)
{
    return reply.substr(0, reply.size() / 2);
}
