#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Starts a program from its argument vector, argv[0] looked up in PATH, with
// no shell in between: every argument reaches the program exactly as given.
// The program runs in a session of its own with standard input and output on
// /dev/null and none of this process's other descriptors. The caller does not
// wait; a background thread collects the exit status so no zombie is left.
// Returns the process id, or -1 when the program could not be started (empty
// vector, not found, not executable).
pid_t StartDetached(const std::vector<std::string>& argv);
