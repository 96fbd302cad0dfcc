/*
 * Turns the program's arguments into one CommandLine value and gives the texts for --help and
 * --version. Parse reads the arguments once, left to right. Bare words fill the model. The
 * program's own options end the loop at once. Qt's options are skipped together with their values.
 * Anything else ends the loop with an error built by Error.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Qt's options that take a value, and those that stand alone.
constexpr std::array<std::string_view, 11> kQtOptionsWithValue
    = {"-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry", "-qwindowicon",
        "-qwindowtitle", "-display", "-style", "-stylesheet", "-session"};
constexpr std::array<std::string_view, 5> kQtFlags
    = {"-reverse", "-nograb", "-dograb", "-sync", "-widgetcount"};

// A linear search, which is enough for the short fixed lists above.
bool Contains(const auto& list, std::string_view item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Every error reads "DaDovizud: <text> (see DaDovizud --help)", and the other fields keep their
// defaults.
CommandLine Error(const std::string& text)
{
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.error = "DaDovizud: " + text + " (see DaDovizud --help)";
    return line;
}

} // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments)
{
    CommandLine line;
    bool modelSeen = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Only the first bare word, even an empty one, becomes the model; later ones are dropped,
        // so "PX10 PX20" gives "PX10".
        if (argument.empty() || argument[0] != '-') {
            if (!modelSeen) {
                line.modelArgument = argument;
                modelSeen = true;
            }
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            line.action = Action::Help;
            return line;
        }
        if (argument == "--version") {
            line.action = Action::Version;
            return line;
        }
        if (argument == "--diagnostics" || argument.starts_with("--diagnostics=")) {
            // joined is true for "--diagnostics=FILE". Otherwise the next argument is the file
            // whatever it looks like, so "--diagnostics --help" writes to "--help". A bare
            // "--diagnostics=" or a trailing "--diagnostics" leaves the path empty and gives an
            // error.
            const bool joined = argument.size() > std::string_view("--diagnostics").size();
            std::string path;
            if (joined) {
                path = argument.substr(argument.find('=') + 1);
            } else if (i + 1 < arguments.size()) {
                path = arguments[i + 1];
            }
            if (path.empty()) {
                return Error("--diagnostics needs the file to write");
            }
            line.action = Action::Diagnostics;
            line.diagnosticsPath = path;
            return line;
        }
        // Skipping the value keeps it from being read as the model or as an option: {"-style",
        // "--help"} gives Action::Run. A value option that comes last simply ends the loop.
        if (Contains(kQtOptionsWithValue, argument)) {
            ++i;
            continue;
        }
        // An unknown option stops the loop, so a --help after it is never seen.
        if (!Contains(kQtFlags, argument)) {
            return Error("unknown option '" + argument + "'");
        }
    }
    return line;
}

std::string CommandLine::HelpText()
{
    return "Usage: DaDovizud [MODEL]\n"
           "       DaDovizud --diagnostics FILE\n"
           "       DaDovizud --help | --version\n"
           "\n"
           "The operator program of the CNC cloud gateway. MODEL (PX10, PX20 or Normal)\n"
           "switches the adapter to that controller model before the program starts.\n"
           "\n"
           "  --diagnostics FILE  write a zip archive for a service technician (version,\n"
           "                      model, drive folders, adapter state, log, crash reports,\n"
           "                      device record with contacts masked) and end; an existing\n"
           "                      FILE is never overwritten\n"
           "  -h, --help          print this help and end\n"
           "  --version           print the version and end\n"
           "\n"
           "The log is written to $XDG_STATE_HOME/dadovizud/dadovizud.log\n"
           "(~/.local/state/dadovizud/dadovizud.log by default).\n"
           "\n"
           "Exit codes:\n"
           "  0    ended normally (also after --help, --version, a written archive, or\n"
           "       when the running instance was brought forward instead)\n"
           "  1    the diagnostics archive could not be written\n"
           "  2    wrong command line\n"
           "  4    a newer start of the program replaced this one\n"
           "  128+N  ended by the fatal signal N after writing a crash report\n";
}

std::string CommandLine::VersionText()
{
    // __DATE__ and __VERSION__ are filled in by the compiler, so the date is the day this file was
    // compiled.
    return std::string("DaDovizud ") + DADOVIZUD_VERSION + "\nbuilt " + __DATE__ + " with g++ " + __VERSION__
        + "\n";
}
