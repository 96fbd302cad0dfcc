/*
 * Fuzz target that parses the whole input as a sync folder list, with standard output silenced
 * once.
 */
#include "link/SyncFolderList.h"

#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = (std::cout.setstate(std::ios::failbit), true);
    (void)quiet;
    SyncFolderList list;
    list.Parse(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
