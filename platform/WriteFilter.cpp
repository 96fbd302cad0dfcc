/*
 * Keeps a replaceable probe and launcher in function-local statics that start empty. An empty
 * probe reads as inactive, and an empty launcher falls back to StartDetached.
 */
#include "platform/WriteFilter.h"

#include "platform/DetachedProcess.h"

namespace {

WriteFilterProbe& InstalledProbe()
{
    static WriteFilterProbe probe;
    return probe;
}

ProgramLauncher& InstalledLauncher()
{
    static ProgramLauncher launcher;
    return launcher;
}

} // namespace

void SetWriteFilterProbe(WriteFilterProbe probe)
{
    InstalledProbe() = std::move(probe);
}

void SetProgramLauncher(ProgramLauncher launcher)
{
    InstalledLauncher() = std::move(launcher);
}

std::vector<std::string> WriteFilterCommitCommand()
{
    return {"ewfmgr", "c:", "-commit"};
}

bool IsWriteFilterActive(int& state)
{
    // Only the two known values count as cached; kWriteFilterUnknown or any other value asks the
    // probe once and stores 1 or 0.
    if (state != kWriteFilterActive && state != kWriteFilterInactive) {
        const WriteFilterProbe& probe = InstalledProbe();
        state = probe && probe() ? kWriteFilterActive : kWriteFilterInactive;
    }
    return state == kWriteFilterActive;
}

bool CommitWriteFilter(int& state)
{
    if (!IsWriteFilterActive(state)) {
        return false;
    }
    const ProgramLauncher& launcher = InstalledLauncher();
    if (launcher) {
        return launcher(WriteFilterCommitCommand());
    }
    // A positive result from StartDetached counts as started.
    return StartDetached(WriteFilterCommitCommand()) > 0;
}
