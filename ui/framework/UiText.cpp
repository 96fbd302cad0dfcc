/*
 * Builds the text table once, on first use. The portal address replaces the marker in both forms
 * of each source row, and each result is stored both in UTF-8 and in code page 936. Get and Utf8
 * index that table by row and then by language. A row outside the table returns a shared empty
 * string.
 */
#include "ui/framework/UiText.h"

#include "platform/TextEncoding.h"

#include <cstdlib>
#include <string_view>

namespace {

std::string ReplaceAll(std::string text, std::string_view marker, const std::string& replacement)
{
    for (size_t at = text.find(marker); at != std::string::npos;
         at = text.find(marker, at + replacement.size())) {
        text.replace(at, marker.size(), replacement);
    }
    return text;
}

const std::string& Empty()
{
    static const std::string empty;
    return empty;
}

} // namespace

// Every text in both encodings, indexed by row and then by language
// (0 Chinese, 1 English).
struct UiText::Table {
    std::array<std::array<std::string, 2>, kRows> utf8;
    std::array<std::array<std::string, 2>, kRows> ansi;
};

const UiText::Table& UiText::Built()
{
    static const Table table = [] {
        Table built;
        // The address is read only here, so changing the environment variable after the table is
        // built does not change any text.
        const std::string address = PortalAddress();
        for (const Source& source : Sources()) {
            const char* texts[2] = {source.chinese, source.english};
            for (int language = 0; language < 2; ++language) {
                std::string utf8 = ReplaceAll(texts[language], kPortalMarker, address);
                // The conversion must come before the move on the next line, which leaves utf8
                // empty.
                built.ansi[source.row][language] = Utf8ToAnsi(utf8);
                built.utf8[source.row][language] = std::move(utf8);
            }
        }
        return built;
    }();
    return table;
}

const std::string& UiText::Get(int row, bool english)
{
    if (row < 0 || row >= kRows) {
        return Empty();
    }
    return Built().ansi[row][english ? 1 : 0];
}

const std::string& UiText::Utf8(int row, bool english)
{
    if (row < 0 || row >= kRows) {
        return Empty();
    }
    return Built().utf8[row][english ? 1 : 0];
}

std::string UiText::PortalAddress()
{
    const char* configured = std::getenv("DADOVIZUD_PORTAL_ADDRESS");
    if (configured && *configured) {
        return configured;
    }
    return kDefaultPortalAddress;
}
