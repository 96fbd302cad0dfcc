#pragma once

#include <functional>
#include <string>
#include <vector>

// The write filter of protected panel PCs keeps changes to the system volume
// in memory until they are committed. Linux has no such filter, so by default
// the filter reads inactive and nothing is ever started; the probe and the
// launcher below can be replaced to drive the active path.

// Values of the caller's cached state.
inline constexpr int kWriteFilterInactive = 0;
inline constexpr int kWriteFilterActive = 1;
inline constexpr int kWriteFilterUnknown = -1;

// Returns true when the write filter protects the system volume.
using WriteFilterProbe = std::function<bool()>;

// Starts the program of the argument vector without waiting for it. Returns
// true when it was started.
using ProgramLauncher = std::function<bool(const std::vector<std::string>& argv)>;

// Replaces the probe for the rest of the process; null restores the default,
// which reports no write filter. Not thread-safe.
void SetWriteFilterProbe(WriteFilterProbe probe);

// Replaces the launcher for the rest of the process; null restores the
// default, StartDetached. Not thread-safe.
void SetProgramLauncher(ProgramLauncher launcher);

// The commit command: "ewfmgr c: -commit" as an argument vector.
std::vector<std::string> WriteFilterCommitCommand();

// Returns whether the write filter is active. The caller owns the cache:
// kWriteFilterActive and kWriteFilterInactive are returned as they are; any
// other value asks the probe once and stores its answer.
bool IsWriteFilterActive(int& state);

// Starts the commit command, without a shell and without waiting, when the
// write filter is active. Returns true when the command was started; false
// when the filter is inactive or the command could not be started.
bool CommitWriteFilter(int& state);
