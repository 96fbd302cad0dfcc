#pragma once

#include "link/AdapterClient.h"
#include "support/StandInLaunch.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <memory>

// The stand-in adapter as a real process on a port of its own, reached by a
// client that takes it (and its CNC) as running. The adapter is stopped
// after each test.
class StandInAdapter : public testing::Test {
protected:
    void SetUp() override
    {
        client = LaunchStandIn(adapter, {"--no-push"}, "settings-stand-in");
        ASSERT_NE(client, nullptr);
    }

    void TearDown() override
    {
        adapter.terminate();
        adapter.waitForFinished(3000);
    }

    QProcess adapter;
    std::unique_ptr<AdapterClient> client;
};
