/*
 * Fuzz target for BindListReply::Parse: the low bit of the first byte picks the display language
 * and the remaining bytes are the text.
 */
#include "link/BindListReply.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (std::cout.setstate(std::ios::failbit), true);
    (void)quiet;
    // An empty input has no language byte to read.
    if (size == 0) {
        return 0;
    }
    // The first byte chooses the display language.
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    BindListReply::Parse(text, (data[0] & 1) != 0);
    return 0;
}
