#pragma once

#include "tools/adapter-sim/AdapterState.h"
#include "tools/adapter-sim/PushQueue.h"
#include "tools/adapter-sim/RequestDispatcher.h"
#include "tools/adapter-sim/RequestHandlers.h"
#include "tools/adapter-sim/SimOptions.h"

#include <chrono>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// The stand-in adapter's request handling without sockets, on a clock the
// test moves by hand.
class SimFixture : public ::testing::Test {
protected:
    SimFixture()
        : state(options, [this] { return now; })
    {
        RegisterAllHandlers(dispatcher, state, pushes);
    }

    // Sends the request id with fields through the text interface, as the
    // server does, and returns the parsed reply.
    nlohmann::json Ask(const std::string& id, nlohmann::json fields = nlohmann::json::object())
    {
        fields["ID"] = id;
        return nlohmann::json::parse(dispatcher.DispatchText(fields.dump()));
    }

    void Advance(std::chrono::seconds step) { now += step; }

    // Noon on a working day, local time.
    static std::chrono::system_clock::time_point Noon()
    {
        std::tm local {};
        local.tm_year = 2024 - 1900;
        local.tm_mon = 2;
        local.tm_mday = 5;
        local.tm_hour = 12;
        local.tm_isdst = -1;
        return std::chrono::system_clock::from_time_t(std::mktime(&local));
    }

    SimOptions options;
    std::chrono::system_clock::time_point now = Noon();
    PushQueue pushes;
    AdapterState state;
    RequestDispatcher dispatcher;
};
