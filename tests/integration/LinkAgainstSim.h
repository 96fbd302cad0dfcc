#pragma once

#include "SimProcess.h"
#include "link/AdapterClient.h"

#include <gtest/gtest.h>
#include <memory>

// The program's real AdapterClient, on the production endpoint, against a
// stand-in adapter process (with the CNC stand-in unless a test says
// otherwise). The receive time-out is shortened so that fault tests finish
// quickly; everything else is as in the program.
class LinkAgainstSim : public ::testing::Test {
protected:
    static constexpr int kReceiveTimeoutMs = 3000;

    void StartSim(std::vector<std::string> args = {"--corvane"})
    {
        sim = std::make_unique<SimProcess>(args);
        AdapterLinkOptions options;
        options.receiveTimeoutMs = kReceiveTimeoutMs;
        client = std::make_unique<AdapterClient>(options);
    }

    void SetUp() override { StartSim(); }

    // The device id as the adapter reports it (also fills the client's uuid).
    std::string DeviceId()
    {
        EXPECT_TRUE(client->CLIENT_REQ_DEVICEINFOLOCAL());
        return client->uuid();
    }

    std::unique_ptr<SimProcess> sim;
    std::unique_ptr<AdapterClient> client;
};
