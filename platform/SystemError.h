#pragma once

#include <string>
#include <string_view>

// Returns "<what>: <the system's text for errno>", the one-line reason the
// program gives when a system call fails. Read errno's value before any
// other call can change it.
std::string SystemError(std::string_view what);
