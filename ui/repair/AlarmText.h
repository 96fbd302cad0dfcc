#pragma once

#include <cstddef>
#include <string>
#include <vector>

class AdapterClient;

// The current alarms as the text a repair report starts from.
class AlarmText {
public:
    // The most bytes of alarm text (UTF-8, separators not counted) a report
    // takes.
    static constexpr std::size_t kLimitBytes = 200;

    // Returns the leading alarms (UTF-8) whose lengths in bytes add up to at
    // most kLimitBytes, each followed by ";", the last taken first. Alarms
    // are taken whole or not at all, so no character is ever cut; an alarm
    // that itself ends in the first bytes of a character (cut short by
    // whoever sent it) is counted and kept without them.
    static std::string Gather(const std::vector<std::string>& alarms);

    // Asks the adapter for its alarms and returns Gather's text in the ANSI
    // code page; empty when the adapter does not answer.
    static std::string Read(AdapterClient& client);

    // Returns `text` without a trailing incomplete UTF-8 sequence.
    static std::string WholeCharacters(const std::string& text);
};
