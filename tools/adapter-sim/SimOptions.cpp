/*
 * Parses the command line against a table of value options keyed by name, each entry a setter that
 * checks its text and writes one SimOptions field through a member pointer; two flags take no
 * value and --help stops parsing. Arguments are read left to right, a later repeat overwrites an
 * earlier one, and the first bad argument ends parsing with an error naming it.
 */
#include "tools/adapter-sim/SimOptions.h"

#include <charconv>
#include <functional>
#include <map>
#include <optional>

namespace {

// The whole text must be the number: from_chars stops at the first non-digit, so "12ms" leaves end
// short of the text and is refused, as are "+5", " 5" and anything outside min..max; a leading '-'
// is accepted and then range-checked.
std::optional<int64_t> ParseInteger(const std::string& text, int64_t min, int64_t max)
{
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < min
        || value > max) {
        return std::nullopt;
    }
    return value;
}

bool IsModel(const std::string& text)
{
    return text == "Normal" || text == "PX10" || text == "PX20";
}
bool IsLanguage(const std::string& text)
{
    return text == "Chinese" || text == "English";
}

// An option taking a value: stores it and returns an error text, empty on success.
using ValueSetter = std::function<std::string(SimOptions&, const std::string&)>;

// One member pointer lets a single lambda serve every integer field; the cast to int holds because
// each table entry's max fits in int, for example 86400000.
ValueSetter IntegerSetter(int SimOptions::*field, int64_t min, int64_t max)
{
    return [=](SimOptions& options, const std::string& value) -> std::string {
        auto number = ParseInteger(value, min, max);
        if (!number) {
            return "expects a whole number from " + std::to_string(min) + " to " + std::to_string(max);
        }
        options.*field = static_cast<int>(*number);
        return {};
    };
}

ValueSetter RateSetter(FaultRate SimOptions::*field)
{
    return [=](SimOptions& options, const std::string& value) -> std::string {
        auto rate = FaultRate::Parse(value);
        if (!rate) {
            return "expects N (every Nth reply, 0 for never) or a probability between 0 and 1";
        }
        options.*field = *rate;
        return {};
    };
}

ValueSetter TextSetter(std::string SimOptions::*field, bool (*valid)(const std::string&), const char* what)
{
    return [=](SimOptions& options, const std::string& value) -> std::string {
        // An empty value is always refused; a null valid accepts any non-empty text.
        if (value.empty() || (valid && !valid(value))) {
            return std::string("expects ") + what;
        }
        options.*field = value;
        return {};
    };
}

const std::map<std::string, ValueSetter>& ValueOptions()
{
    // Built once on first use; C++ makes that initialisation thread-safe.
    static const std::map<std::string, ValueSetter> options = {
        {"--endpoint", TextSetter(&SimOptions::endpoint, nullptr, "a ZeroMQ endpoint")},
        {"--listener-endpoint", TextSetter(&SimOptions::listenerEndpoint, nullptr, "a ZeroMQ endpoint")},
        {"--delay", IntegerSetter(&SimOptions::delayMs, 0, 3600000)},
        {"--drop", RateSetter(&SimOptions::drop)},
        {"--corrupt", RateSetter(&SimOptions::corrupt)},
        {"--oversize", RateSetter(&SimOptions::oversize)},
        {"--push-interval", IntegerSetter(&SimOptions::pushIntervalMs, 10, 86400000)},
        {"--push-timeout", IntegerSetter(&SimOptions::pushAnswerTimeoutMs, 10, 600000)},
        {"--log-file", TextSetter(&SimOptions::logFile, nullptr, "a file name")},
        {"--model", TextSetter(&SimOptions::model, IsModel, "Normal, PX10 or PX20")},
        {"--language", TextSetter(&SimOptions::language, IsLanguage, "Chinese or English")},
        {"--uuid", TextSetter(&SimOptions::uuid, nullptr, "a device id")},
        {"--cloud-password", TextSetter(&SimOptions::cloudPassword, nullptr, "a password")},
        {"--seed",
            [](SimOptions& options, const std::string& value) -> std::string {
                // Negative seeds are refused, so only seeds up to INT64_MAX can be set although
                // the field is unsigned.
                auto number = ParseInteger(value, 0, INT64_MAX);
                if (!number) {
                    return "expects a whole number";
                }
                options.seed = static_cast<uint64_t>(*number);
                return {};
            }},
    };
    return options;
}

} // namespace

OptionsResult ParseSimOptions(const std::vector<std::string>& args)
{
    SimOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only arguments starting with "--" are split at their first '=': "--delay=250" becomes
        // name "--delay" and value "250", while "-h=x" stays whole and is reported as unknown.
        if (auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name.resize(equals);
        }
        // Help wins over later arguments but not over an error met earlier in the list.
        if (name == "--help" || name == "-h") {
            return HelpRequested {};
        }
        if (name == "--corvane" || name == "--no-push") {
            if (inlineValue) {
                // So "--no-push=1" is refused rather than read as a boolean.
                return OptionsError {name + " takes no value"};
            }
            if (name == "--corvane") {
                options.startCorvane = true;
            } else {
                options.push = false;
            }
            continue;
        }
        auto option = ValueOptions().find(name);
        if (option == ValueOptions().end()) {
            // The message quotes the argument as given, with any "=value" part.
            return OptionsError {"unknown option " + args[i]};
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else {
            if (i + 1 >= args.size()) {
                return OptionsError {name + " needs a value"};
            }
            // The next argument is taken as the value even when it starts with "--", so
            // "--endpoint --drop" sets the endpoint to "--drop".
            value = args[++i];
        }
        if (std::string error = option->second(options, value); !error.empty()) {
            // For example "--delay abc" gives: --delay expects a whole number from 0 to 3600000,
            // got "abc".
            return OptionsError {name + " " + error + ", got \"" + value + "\""};
        }
    }
    return options;
}

std::string SimUsage()
{
    // The defaults in parentheses repeat those of SimOptions and must change with them.
    return "Usage: KdCloudAdapter [options]\n"
           "Stand-in for the adapter service: answers the operator program's requests and\n"
           "pushes notices to its listener.\n"
           "  --endpoint EP           request endpoint to bind (tcp://localhost:9026)\n"
           "  --listener-endpoint EP  listener to push notices to (tcp://127.0.0.1:9029)\n"
           "  --corvane               start the CNC stand-in Corvane and stop it on exit\n"
           "  --delay MS              wait MS milliseconds before each reply\n"
           "  --drop N|P              drop every Nth reply, or each with probability P\n"
           "  --corrupt N|P           corrupt every Nth reply, or each with probability P\n"
           "  --oversize N|P          pad every Nth reply, or each with probability P, to\n"
           "                          102400 bytes (too large for the program to read)\n"
           "  --no-push               push no notices\n"
           "  --push-interval MS      period of the announcements (30000)\n"
           "  --push-timeout MS       wait for the listener's answer (2000)\n"
           "  --log-file FILE         log requests and replies to FILE instead of stdout\n"
           "  --model M               start model: Normal, PX10 or PX20 (Normal)\n"
           "  --language L            start language: Chinese or English (Chinese)\n"
           "  --uuid ID               device id\n"
           "  --cloud-password PW     password of the simulated cloud accounts\n"
           "  --seed N                seed of the simulated randomness (1)\n";
}
