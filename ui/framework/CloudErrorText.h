#pragma once

#include <string>

// Returns the message of a cloud error code that the binding and
// administrator replies carry, in code page 936: the English form when
// `english` is true, otherwise the Chinese one. A code without a message gives
// an empty string. The reference stays valid until the process ends.
const std::string& CloudErrorText(int code, bool english);
