/*
 * Parses and evaluates a fault rate held either as a period (every_) or a probability. Each
 * factory sets one of them, and a set period takes precedence in Hits and Describe.
 */
#include "tools/adapter-sim/FaultRate.h"

#include <charconv>
#include <cstdlib>

FaultRate FaultRate::EveryNth(uint64_t n)
{
    FaultRate rate;
    rate.every_ = n;
    return rate;
}

FaultRate FaultRate::Probability(double p)
{
    FaultRate rate;
    rate.probability_ = p;
    return rate;
}

std::optional<FaultRate> FaultRate::Parse(const std::string& text)
{
    if (text.empty()) {
        return std::nullopt;
    }
    // All-digit text is a period: "3" hits replies 3, 6, 9 and so on, and "0" gives a rate that
    // never hits. A number too large for uint64_t fails in from_chars.
    if (text.find_first_not_of("0123456789") == std::string::npos) {
        uint64_t n = 0;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
        if (error != std::errc() || end != text.data() + text.size()) {
            return std::nullopt;
        }
        return EveryNth(n);
    }
    char* end = nullptr;
    double p = std::strtod(text.c_str(), &end);
    // Other text must be consumed entirely by strtod and lie strictly between 0 and 1. So "0.25x",
    // "1.0" and "-0.5" fail, and NaN fails the comparison as well.
    if (end != text.c_str() + text.size() || !(p > 0.0 && p < 1.0)) {
        return std::nullopt;
    }
    return Probability(p);
}

bool FaultRate::Hits(uint64_t replyNumber, double draw) const
{
    if (every_ > 0) {
        return replyNumber % every_ == 0;
    }
    // With probability 0.25, a draw of 0.1 hits and a draw of 0.3 misses.
    return probability_ > 0.0 && draw < probability_;
}

std::string FaultRate::Describe() const
{
    if (every_ > 0) {
        return "every " + std::to_string(every_) + ". reply";
    }
    if (probability_ > 0.0) {
        return "probability " + std::to_string(probability_);
    }
    return "never";
}
