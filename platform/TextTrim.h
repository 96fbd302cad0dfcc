#pragma once

#include <string>
#include <string_view>

// Returns `text` without the characters of `blanks` at either end (by
// default spaces only); text made of blanks alone becomes empty.
std::string TrimText(std::string_view text, std::string_view blanks = " ");
