/*
 * Checks ParseSimOptions, which turns command-line words into SimOptions, into an OptionsError
 * naming the bad option, or into HelpRequested. It also checks FaultRate::Parse, which reads a
 * whole number as every-nth-reply and a fraction between 0 and 1 as a probability.
 */
#include "tools/adapter-sim/SimOptions.h"

#include <gtest/gtest.h>

namespace {

SimOptions Parsed(const std::vector<std::string>& args)
{
    // A parse failure is reported through gtest with its message and the defaults are returned, so
    // one bad case does not stop the test; HelpRequested also yields the defaults.
    OptionsResult result = ParseSimOptions(args);
    if (auto* error = std::get_if<OptionsError>(&result))
        ADD_FAILURE() << error->message;
    return std::holds_alternative<SimOptions>(result) ? std::get<SimOptions>(result) : SimOptions {};
}

} // namespace

TEST(SimOptionsTest, DefaultsServeTheOperatorProgramsEndpoints)
{
    SimOptions options = Parsed({});
    EXPECT_EQ(options.endpoint, "tcp://localhost:9026");
    EXPECT_EQ(options.listenerEndpoint, "tcp://127.0.0.1:9029");
    EXPECT_FALSE(options.startCorvane);
    EXPECT_TRUE(options.push);
    EXPECT_EQ(options.delayMs, 0);
    EXPECT_TRUE(options.drop.IsNever());
    EXPECT_TRUE(options.corrupt.IsNever());
    EXPECT_TRUE(options.oversize.IsNever());
    EXPECT_EQ(options.model, "Normal");
    EXPECT_EQ(options.language, "Chinese");
}

TEST(SimOptionsTest, EveryOptionIsRead)
{
    // Values come both as a separate word and after '=', and the two flags take no value.
    SimOptions options = Parsed({"--corvane", "--no-push", "--endpoint", "tcp://127.0.0.1:5555",
        "--listener-endpoint=tcp://127.0.0.1:5556", "--delay", "12000", "--drop", "3", "--corrupt", "0.5",
        "--oversize", "4", "--push-interval", "250", "--push-timeout", "300", "--log-file", "/tmp/sim.log",
        "--model", "PX10", "--language=English", "--uuid", "abc", "--cloud-password", "pw", "--seed", "7"});
    EXPECT_TRUE(options.startCorvane);
    EXPECT_FALSE(options.push);
    EXPECT_EQ(options.endpoint, "tcp://127.0.0.1:5555");
    EXPECT_EQ(options.listenerEndpoint, "tcp://127.0.0.1:5556");
    EXPECT_EQ(options.delayMs, 12000);
    // Hits(n, r) takes the reply number and a random draw: drop 3 hits reply 3 whatever the draw
    // and misses reply 4 even at 0.0.
    EXPECT_TRUE(options.drop.Hits(3, 0.99));
    EXPECT_FALSE(options.drop.Hits(4, 0.0));
    // corrupt 0.5 hits only when the draw is below 0.5.
    EXPECT_TRUE(options.corrupt.Hits(1, 0.49));
    EXPECT_FALSE(options.corrupt.Hits(1, 0.51));
    // oversize 4 hits reply 8, a multiple of 4, and misses reply 9.
    EXPECT_TRUE(options.oversize.Hits(8, 0.99));
    EXPECT_FALSE(options.oversize.Hits(9, 0.0));
    EXPECT_EQ(options.pushIntervalMs, 250);
    EXPECT_EQ(options.pushAnswerTimeoutMs, 300);
    EXPECT_EQ(options.logFile, "/tmp/sim.log");
    EXPECT_EQ(options.model, "PX10");
    EXPECT_EQ(options.language, "English");
    EXPECT_EQ(options.uuid, "abc");
    EXPECT_EQ(options.cloudPassword, "pw");
    EXPECT_EQ(options.seed, 7u);
}

TEST(SimOptionsTest, BadArgumentsAreNamed)
{
    // Each case must fail with a message naming the option. The cases cover an unknown name,
    // missing or malformed values, out-of-range rates, an unknown model or language, a zero
    // interval, a value on a flag and an empty endpoint.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--delay"},
        {"--delay", "-5"},
        {"--delay", "12ms"},
        {"--drop", "1.5"},
        {"--drop", "-1"},
        {"--corrupt", "abc"},
        {"--oversize", "big"},
        {"--model", "PX30"},
        {"--language", "German"},
        {"--push-interval", "0"},
        {"--corvane=yes"},
        {"--endpoint", ""},
    };
    for (const auto& args : cases) {
        OptionsResult result = ParseSimOptions(args);
        auto* error = std::get_if<OptionsError>(&result);
        ASSERT_NE(error, nullptr) << args[0];
        // For the name=value form, only the part before '=' must appear in the message.
        EXPECT_NE(error->message.find(args[0].substr(0, args[0].find('='))), std::string::npos)
            << error->message;
    }
}

TEST(SimOptionsTest, HelpIsRecognised)
{
    EXPECT_TRUE(std::holds_alternative<HelpRequested>(ParseSimOptions({"--help"})));
    // -h counts even after other valid options.
    EXPECT_TRUE(std::holds_alternative<HelpRequested>(ParseSimOptions({"--delay", "5", "-h"})));
    EXPECT_NE(SimUsage().find("--corvane"), std::string::npos);
}

TEST(FaultRateTest, EveryNthOrProbability)
{
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {{"0", true}, {"1", true}, {"10", true}, {"0.25", true}, {"0.999", true}, {"1.0", false},
        {"0.0", false}, {"", false}, {"1e3", false}, {"2x", false}};
    for (const Case& c : cases)
        EXPECT_EQ(FaultRate::Parse(c.text).has_value(), c.valid) << c.text;

    EXPECT_TRUE(FaultRate::Parse("0")->IsNever());
    FaultRate every = *FaultRate::Parse("1");
    // Every 1st reply means every reply is hit.
    for (uint64_t n = 1; n < 5; ++n)
        EXPECT_TRUE(every.Hits(n, 0.99));
}
