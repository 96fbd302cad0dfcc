#include "link/AdapterLinkOptions.h"

#include "platform/FindProcessId.h"

bool AdapterLinkOptions::IsRunning(std::string_view executableName) const
{
    return processCheck ? processCheck(executableName) : FindProcessId(executableName) != 0;
}
