#pragma once

#include <exception>
#include <string>

// The adapter link reports reply and file errors as one line on standard
// output. Replies and pushed messages can carry passwords, so the parser's
// quotation of the offending input is cut from the text first.

// Returns the error's text without any quoted input ("last read: ..." of a
// parse error, the byte value of an encoding error).
std::string LinkErrorText(const std::exception& error);

// Writes LinkErrorText(error) and a line break to standard output.
void WriteLinkError(const std::exception& error);

// Writes a line to standard output and flushes it.
void WriteLinkLine(const std::string& line);
