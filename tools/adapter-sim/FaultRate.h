#pragma once

#include <cstdint>
#include <optional>
#include <string>

// How often a fault hits a reply: never, every Nth reply, or at random with a
// given probability.
class FaultRate {
public:
    FaultRate() = default;

    // Every Nth reply (N >= 1): the Nth, the 2Nth and so on.
    static FaultRate EveryNth(uint64_t n);

    // Each reply independently with probability p (0 < p < 1).
    static FaultRate Probability(double p);

    // Reads "N" (a whole number, 0 meaning never) or a probability between 0
    // and 1 exclusive ("0.25"). Returns nothing for any other text.
    static std::optional<FaultRate> Parse(const std::string& text);

    bool IsNever() const { return every_ == 0 && probability_ <= 0.0; }

    // Decides for the reply with the given 1-based number; draw is a uniform
    // random number in [0, 1) used only by the probability form.
    bool Hits(uint64_t replyNumber, double draw) const;

    std::string Describe() const;

private:
    uint64_t every_ = 0;
    double probability_ = 0.0;
};
