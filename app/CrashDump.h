#pragma once

#include "platform/Clock.h"

#include <csignal>
#include <string>

// Crash reports: on a fatal signal on any thread the program writes one
// report file and ends. The file is named after the local time of the crash,
// "<folder>YYYY-MM-DDTHH-MM-SS_KdCloudAdapterUI_4.1.3.dmp", and holds the
// signal, the faulting address, the faulting thread, a backtrace with
// function names and the process's memory map (to symbolise addresses
// offline). The handler runs on the thread's alternate signal stack, so that
// a stack overflow is reported too: InstallCrashHandler gives the main thread
// one, and every other thread the program starts makes its own with
// ThreadSignalStack (platform/ThreadSignalStack.h).

// Returns the folder crash reports go to: the adapter's data folder on this
// machine's drives, with a trailing slash, or empty when it cannot be made.
std::string CrashReportFolder();

// Installs the handlers for SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT,
// writing reports into `folder` (a directory with a trailing slash, or empty
// for the working directory). Call it first thing in main, and again once the
// toolkit is up, because libraries may install handlers of their own.
void InstallCrashHandler(const std::string& folder);

// Returns the report file name for a crash at `time` in `folder`.
std::string CrashDumpFileName(const std::string& folder, const LocalTime& time);

// Writes the report for `signal` (info and context as a signal handler gets
// them; either may be null) to the installed folder. Returns 1, as the
// process is to end after the report. Only async-signal-safe calls are made
// apart from reading the clock.
int WriteCrashDump(int signal, const siginfo_t* info, const void* context);
