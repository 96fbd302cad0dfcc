#pragma once

#include <string>

// One uploaded attachment of a repair report, as the adapter reported it.
struct RepairAttachment {
    std::string bucketname;
    std::string filename;
    std::string md5name; // the adapter's digest name; the program computes none
    int filesize = 0;
};
