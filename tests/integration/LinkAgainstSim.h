#pragma once

#include "SimProcess.h"
#include "link/AdapterClient.h"

#include <gtest/gtest.h>
#include <memory>

// The program's real AdapterClient, on the production endpoint, against a
// stand-in adapter process (with the CNC stand-in unless a test says
// otherwise). The receive time-out is shortened so that fault tests finish
// quickly, and each test has a liveness record of its own, so that a silence
// one test leaves does not reach the next; everything else is as in the
// program.
class LinkAgainstSim : public ::testing::Test {
protected:
    static constexpr int kReceiveTimeoutMs = 3000;

    void StartSim(std::vector<std::string> args = {"--corvane"})
    {
        sim = std::make_unique<SimProcess>(args);
        client = MakeClient(AdapterRequestKind::Operator);
    }

    // Another client of the stand-in sharing the test's liveness record.
    std::unique_ptr<AdapterClient> MakeClient(
        AdapterRequestKind kind, int receiveTimeoutMs = kReceiveTimeoutMs)
    {
        AdapterLinkOptions options;
        options.receiveTimeoutMs = receiveTimeoutMs;
        return std::make_unique<AdapterClient>(options, kind, liveness);
    }

    void SetUp() override { StartSim(); }

    // The device id as the adapter reports it (also fills the client's uuid).
    std::string DeviceId()
    {
        EXPECT_TRUE(client->CLIENT_REQ_DEVICEINFOLOCAL());
        return client->uuid();
    }

    std::shared_ptr<AdapterLiveness> liveness = std::make_shared<AdapterLiveness>();
    std::unique_ptr<SimProcess> sim;
    std::unique_ptr<AdapterClient> client;
};
