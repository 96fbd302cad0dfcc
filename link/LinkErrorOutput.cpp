/*
 * Formats exceptions for the adapter link's one-line error output, cutting the parser's quoted
 * input from the message.
 */
#include "link/LinkErrorOutput.h"

#include <iostream>
#include <string_view>

std::string LinkErrorText(const std::exception& error)
{
    std::string text = error.what();
    // Each marker is cut together with everything after it: "...; last read: 'x'" keeps only the
    // text before the marker.
    for (const std::string_view quote : {std::string_view("; last read: "), std::string_view(": 0x")}) {
        if (const size_t at = text.find(quote); at != std::string::npos) {
            text.erase(at);
        }
    }
    return text;
}

void WriteLinkError(const std::exception& error)
{
    WriteLinkLine(LinkErrorText(error));
}

void WriteLinkLine(const std::string& line)
{
    std::cout << line << std::endl;
}
