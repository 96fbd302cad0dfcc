#pragma once

#include "tools/adapter-sim/FaultRate.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// Command-line settings of the stand-in adapter.
struct SimOptions {
    std::string endpoint = "tcp://localhost:9026";
    std::string listenerEndpoint = "tcp://127.0.0.1:9029";
    bool startCorvane = false;
    int delayMs = 0;
    FaultRate drop;
    FaultRate corrupt;
    FaultRate oversize;
    bool push = true;
    int pushIntervalMs = 30000;
    // How long a pushed notice waits for the listener's answer before the
    // socket is given up and made anew.
    int pushAnswerTimeoutMs = 2000;
    std::string logFile; // empty: standard output
    std::string model = "Normal";
    std::string language = "Chinese";
    std::string uuid = "d4f7a2c96e1b4385a0c7e2f19b6d3a58";
    // Password of every simulated cloud account (binding, administrator).
    std::string cloudPassword = "kd123456";
    uint64_t seed = 1;
};

// The outcome of reading the command line: options to run with, a request
// for the usage text, or an error message naming the bad argument.
struct HelpRequested { };
struct OptionsError {
    std::string message;
};
using OptionsResult = std::variant<SimOptions, HelpRequested, OptionsError>;

// Reads the arguments after the program name. Never throws.
OptionsResult ParseSimOptions(const std::vector<std::string>& args);

// The usage text printed by --help.
std::string SimUsage();
