/*
 * Builds "what: reason" from errno, which is read first because building strings may change it.
 */
#include "platform/SystemError.h"

#include <cerrno>
#include <cstring>

std::string SystemError(std::string_view what)
{
    const int error = errno;
    return std::string(what) + ": " + std::strerror(error);
}
