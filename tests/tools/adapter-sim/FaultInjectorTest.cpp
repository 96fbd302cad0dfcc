/*
 * Checks the reply fault injector. Next picks the fate of each reply in turn from the drop,
 * corrupt and oversize rates. The static Corrupt turns a reply text into unparsable JSON, and the
 * static Oversize turns it into the same JSON padded to kOversizeBytes.
 */
#include "tools/adapter-sim/FaultInjector.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

TEST(FaultInjectorTest, EveryNthReplyIsHit)
{
    // The rates are drop, corrupt and oversize in that order, followed by a seed.
    FaultInjector faults(FaultRate::EveryNth(3), FaultRate::EveryNth(2), FaultRate::EveryNth(5), 1);
    using A = FaultInjector::Action;
    // Reply 6 is hit by drop and corrupt, 10 by corrupt and oversize, 15 by
    // drop and oversize: the first of drop, corrupt and oversize wins.
    std::vector<A> expected = {A::Deliver, A::Corrupt, A::Drop, A::Corrupt, A::Oversize, A::Drop, A::Deliver,
        A::Corrupt, A::Drop, A::Corrupt, A::Deliver, A::Drop, A::Deliver, A::Corrupt, A::Drop};
    // Next counts replies from 1, so index i is reply i + 1; reply 30 would be hit by all three
    // rates and still come out Drop.
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(faults.Next(), expected[i]) << "reply " << i + 1;
}

TEST(FaultInjectorTest, ProbabilityHitsAboutThatShare)
{
    FaultInjector faults(FaultRate::Probability(0.25), FaultRate(), FaultRate(), 42);
    int dropped = 0;
    for (int i = 0; i < 4000; ++i)
        dropped += faults.Next() == FaultInjector::Action::Drop;
    // 4000 draws at 0.25 expect 1000 drops; the window allows 150 either way.
    EXPECT_GT(dropped, 850);
    EXPECT_LT(dropped, 1150);
}

TEST(FaultInjectorTest, CorruptedReplyIsNoJson)
{
    // Even the two-byte empty object must come out shorter and unparsable.
    for (std::string reply :
        {R"({"ID":"ADAPTER_REP_CONFIG","Items":[{"Value":"open_outernet"}]})", R"({})"}) {
        std::string corrupted = FaultInjector::Corrupt(reply);
        EXPECT_LT(corrupted.size(), reply.size());
        EXPECT_TRUE(nlohmann::json::parse(corrupted, nullptr, false).is_discarded()) << corrupted;
    }
}

TEST(FaultInjectorTest, OversizeReplyIsTheSameJsonAtTheRefusedSize)
{
    const std::string reply = R"({"ID":"ADAPTER_REP_GETIP","Content":"https://cloud.example.com"})";
    const std::string padded = FaultInjector::Oversize(reply);
    EXPECT_EQ(padded.size(), FaultInjector::kOversizeBytes);
    EXPECT_EQ(padded.rfind(reply, 0), 0u);
    EXPECT_EQ(nlohmann::json::parse(padded), nlohmann::json::parse(reply));
    // A reply already longer than kOversizeBytes is returned as it is, not cut.
    const std::string large(FaultInjector::kOversizeBytes + 7, 'x');
    EXPECT_EQ(FaultInjector::Oversize(large), large);
}
