#pragma once

#include <string>
#include <vector>

// The program's command line:
//   DaDovizud [MODEL]              start (MODEL as ApplyModelArgument takes it)
//   DaDovizud --help | -h          print the usage and the exit codes
//   DaDovizud --version            print the version
//   DaDovizud --diagnostics FILE   write the diagnostics archive to FILE
// Qt's own options (-platform NAME, -style NAME ...) are left for Qt.
struct CommandLine {
    enum class Action { Run, Help, Version, Diagnostics, Error };

    // The exit codes the program ends with; --help lists them.
    static constexpr int kExitOk = 0;
    static constexpr int kExitFailed = 1;
    static constexpr int kExitUsage = 2;
    static constexpr int kExitReplaced = 4;

    Action action = Action::Run;
    // The first argument that is not an option (an empty one counts), empty
    // when there is none.
    std::string modelArgument;
    // The archive to write for Action::Diagnostics.
    std::string diagnosticsPath;
    // The one-line error for Action::Error.
    std::string error;

    // Reads the arguments after the program name. The first of --help,
    // --version and --diagnostics decides the action; an unknown option or
    // --diagnostics without a file gives Action::Error.
    static CommandLine Parse(const std::vector<std::string>& arguments);

    // The text of --help, ending in a line break.
    static std::string HelpText();

    // The text of --version: "DaDovizud <version>" and a line naming the
    // build type and the compiler, ending in a line break.
    static std::string VersionText();
};
