/*
 * Checks CommandLine::Parse against tables of argument lists: which action it picks, which model
 * argument and diagnostics path it keeps, and that a wrong command line gives the Error action
 * with a one-line message. It also checks that HelpText lists each exit code.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

using Action = CommandLine::Action;

TEST(CommandLineTest, ReadsTheActionTheModelAndTheArchivePath)
{
    struct Case {
        std::vector<std::string> arguments;
        Action action;
        std::string model;
        std::string path;
    };
    // The table expects several things: only the first plain word becomes the model, even an empty
    // or unknown one. -platform takes the next word as its value, while -reverse takes none. A
    // help or version option wins over a later unknown one. The diagnostics path may follow as the
    // next word or after '='.
    const Case cases[] = {
        {{}, Action::Run, "", ""},
        {{"PX10"}, Action::Run, "PX10", ""},
        {{"Unknown", "PX20"}, Action::Run, "Unknown", ""},
        {{"", "PX20"}, Action::Run, "", ""},
        {{"-platform", "offscreen", "PX20"}, Action::Run, "PX20", ""},
        {{"-reverse", "Normal"}, Action::Run, "Normal", ""},
        {{"--help"}, Action::Help, "", ""},
        {{"PX10", "-h"}, Action::Help, "PX10", ""},
        {{"--version", "--bogus"}, Action::Version, "", ""},
        {{"--diagnostics", "/tmp/d.zip"}, Action::Diagnostics, "", "/tmp/d.zip"},
        {{"--diagnostics=out.zip"}, Action::Diagnostics, "", "out.zip"},
    };
    for (const Case& c : cases) {
        const CommandLine line = CommandLine::Parse(c.arguments);
        // The printed argument list labels each failing expectation, so a failure names its case.
        const std::string shown = testing::PrintToString(c.arguments);
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.modelArgument, c.model) << shown;
        EXPECT_EQ(line.diagnosticsPath, c.path) << shown;
    }
}

TEST(CommandLineTest, AWrongCommandLineIsOneLineNamingTheProblem)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string named;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"PX10", "-x"}, "unknown option '-x'"},
        {{"--diagnostics"}, "--diagnostics needs the file to write"},
        {{"--diagnostics="}, "--diagnostics needs the file to write"},
    };
    for (const Case& c : cases) {
        const CommandLine line = CommandLine::Parse(c.arguments);
        EXPECT_EQ(line.action, Action::Error) << c.named;
        // Each message must contain the named problem and hold no newline.
        EXPECT_NE(line.error.find(c.named), std::string::npos) << line.error;
        EXPECT_EQ(line.error.find('\n'), std::string::npos) << line.error;
    }
}

TEST(CommandLineTest, HelpListsEveryExitCode)
{
    const std::string help = CommandLine::HelpText();
    for (const int code : {CommandLine::kExitOk, CommandLine::kExitFailed, CommandLine::kExitUsage,
             CommandLine::kExitReplaced}) {
        // The search is for a newline, two spaces, the code and a space. So each code must begin
        // its own indented line, and a code that only appears inside other text, such as 2 within
        // 12, does not count.
        EXPECT_NE(help.find("\n  " + std::to_string(code) + " "), std::string::npos) << code;
    }
}
