/*
 * Builds the alarm text for a repair report and trims UTF-8 so no partial character ends an alarm.
 */
#include "ui/repair/AlarmText.h"

#include "link/AdapterClient.h"
#include "platform/TextEncoding.h"

std::string AlarmText::Gather(const std::vector<std::string>& alarms)
{
    std::string text;
    std::size_t total = 0;
    for (const std::string& raw : alarms) {
        // The trimmed size is what counts toward the limit.
        const std::string alarm = WholeCharacters(raw);
        total += alarm.size();
        if (total > kLimitBytes) {
            // The first alarm that overflows ends the gathering, even if later alarms are short
            // enough to fit.
            break;
        }
        // Prepending makes the last alarm taken come first: "A" then "BB" gives "BB;A;".
        text = alarm + ";" + text;
    }
    return text;
}

std::string AlarmText::Read(AdapterClient& client)
{
    std::vector<std::string> alarms;
    if (!client.CLIENT_REQ_ALARMS(alarms)) {
        return {};
    }
    // Conversion to the ANSI code page comes after the byte limit, which counts UTF-8 bytes.
    return Utf8ToAnsi(Gather(alarms));
}

std::string AlarmText::WholeCharacters(const std::string& text)
{
    // Look back over at most three continuation bytes for the lead byte of
    // the last character, and drop it when its sequence is not complete.
    std::size_t lead = text.size();
    std::size_t back = 0;
    while (lead > 0 && back < 4) {
        --lead;
        ++back;
        const auto byte = static_cast<unsigned char>(text[lead]);
        // The first byte that is not a continuation (10xxxxxx) is the lead; `back` then counts it
        // and every byte after it.
        if ((byte & 0xC0) != 0x80) {
            std::size_t needed = 1;
            if ((byte & 0xE0) == 0xC0) {
                needed = 2;
            } else if ((byte & 0xF0) == 0xE0) {
                needed = 3;
            } else if ((byte & 0xF8) == 0xF0) {
                // Any other lead, ASCII or a byte no sequence starts with, counts as complete on
                // its own.
                needed = 4;
            }
            // Example: a text ending in E4 B8 has a three-byte lead with back 2, so both bytes are
            // dropped.
            return back < needed ? text.substr(0, lead) : text;
        }
    }
    // Empty text, or four trailing continuation bytes with no lead among them, comes back
    // unchanged.
    return text;
}
