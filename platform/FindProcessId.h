#pragma once

#include <initializer_list>
#include <string_view>
#include <sys/types.h>

// Looks for a running process by its executable's file name, the way the
// program tests whether the adapter or the CNC control software runs.
//
// A process matches when the file name of its executable equals
// `executableName`, ignoring case and ignoring a trailing ".exe" on either
// side, so "KDCLOUDADAPTER.EXE" finds a process started from
// "/opt/kd/KdCloudAdapter". The executable is read from /proc/<pid>/exe;
// where that link cannot be read (another user's process), the first word of
// the process's command line stands in for it, and the kernel's short name
// where the command line is empty.
//
// Returns the id of the first matching process, or 0 when none matches or
// /proc cannot be read. Safe to call from any thread.
pid_t FindProcessId(std::string_view executableName);

// Returns the id of a running process that matches any of `executableNames`
// by the rules of FindProcessId, or 0. One look at the processes answers for
// all the names, which is what a test for "either of these runs" wants.
pid_t FindAnyProcessId(std::initializer_list<std::string_view> executableNames);
