/*
 * Tests AdapterLiveness, which keeps a silent flag and the local time of the last answer, and how
 * clients get one: clients of one endpoint share a record from ForEndpoint, an injected record
 * stays separate, and an endpoint's record lasts only while some client holds it.
 */
#include "link/AdapterLiveness.h"

#include "FixedClock.h"
#include "link/AdapterClient.h"

#include <gtest/gtest.h>

TEST(AdapterLiveness, SilenceLastsUntilAnAnswerWhoseTimeIsKept)
{
    AdapterLiveness liveness;
    EXPECT_FALSE(liveness.IsSilent());
    // A new record is neither silent nor holds an answer time.
    EXPECT_EQ(liveness.LastAnswer(), std::nullopt);

    // Silence before any answer still leaves LastAnswer empty.
    liveness.MarkSilent();
    EXPECT_TRUE(liveness.IsSilent());
    EXPECT_EQ(liveness.LastAnswer(), std::nullopt);

    {
        // The clock is fixed only for this block, so the time kept is the one at the moment of
        // RecordAnswer.
        ScopedClock clock(LocalTime {2026, 12, 13, 10, 42, 5, 120}, -480);
        liveness.RecordAnswer();
    }
    EXPECT_FALSE(liveness.IsSilent());

    // Silent again: the window can still tell since when nothing came.
    liveness.MarkSilent();
    // Read gives the silent flag and the last answer time together.
    const AdapterLiveness::State state = liveness.Read();
    EXPECT_TRUE(state.silent);
    ASSERT_TRUE(state.lastAnswer);
    EXPECT_EQ(state.lastAnswer->day, 13);
    EXPECT_EQ(state.lastAnswer->hour, 10);
    EXPECT_EQ(state.lastAnswer->minute, 42);
    EXPECT_EQ(state.lastAnswer->second, 5);
}

TEST(AdapterLiveness, ClientsOfOneEndpointShareARecordUnlessGivenTheirOwn)
{
    AdapterLinkOptions options;
    options.endpoint = "tcp://127.0.0.1:1";
    AdapterLinkOptions elsewhere;
    elsewhere.endpoint = "tcp://127.0.0.1:2";
    auto own = std::make_shared<AdapterLiveness>();

    auto windows = std::make_unique<AdapterClient>(options);
    // A client without a kind is an Operator; giving only options makes the client take its
    // endpoint's shared record.
    const AdapterClient probe(options, AdapterRequestKind::Probe);
    const AdapterClient other(elsewhere);
    const AdapterClient injected(options, AdapterRequestKind::Probe, own);

    EXPECT_EQ(windows->kind(), AdapterRequestKind::Operator);
    EXPECT_EQ(probe.kind(), AdapterRequestKind::Probe);
    EXPECT_EQ(&windows->liveness(), &probe.liveness());
    EXPECT_EQ(&windows->liveness(), AdapterLiveness::ForEndpoint(options.endpoint).get());
    EXPECT_NE(&windows->liveness(), &other.liveness());
    EXPECT_EQ(&injected.liveness(), own.get());

    // Silence marked through the probe shows in every client of that endpoint, but not in another
    // endpoint's record or in the injected one.
    probe.liveness().MarkSilent();
    EXPECT_TRUE(windows->liveness().IsSilent());
    EXPECT_FALSE(other.liveness().IsSilent());
    EXPECT_FALSE(own->IsSilent());
}

TEST(AdapterLiveness, AnEndpointsRecordLivesWhileAClientHoldsIt)
{
    AdapterLinkOptions options;
    options.endpoint = "tcp://127.0.0.1:3";
    auto client = std::make_unique<AdapterClient>(options);
    client->liveness().MarkSilent();
    EXPECT_TRUE(AdapterLiveness::ForEndpoint(options.endpoint)->IsSilent());

    // Once the last client is gone, ForEndpoint yields a record that is not silent.
    client.reset();
    EXPECT_FALSE(AdapterLiveness::ForEndpoint(options.endpoint)->IsSilent());
}
