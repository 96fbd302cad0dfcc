/*
 * Answers through the injected processCheck when one is set, otherwise through the platform
 * lookup, where a nonzero process id means running. AnyRunning stops at the first name that runs.
 */
#include "link/AdapterLinkOptions.h"

#include "platform/FindProcessId.h"

bool AdapterLinkOptions::IsRunning(std::string_view executableName) const
{
    return processCheck ? processCheck(executableName) : FindProcessId(executableName) != 0;
}

bool AdapterLinkOptions::AnyRunning(std::initializer_list<std::string_view> executableNames) const
{
    if (!processCheck) {
        return FindAnyProcessId(executableNames) != 0;
    }
    for (const std::string_view name : executableNames) {
        if (processCheck(name)) {
            return true;
        }
    }
    return false;
}
