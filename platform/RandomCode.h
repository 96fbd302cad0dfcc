#pragma once

#include <functional>
#include <string>

// The four-digit password offered for remote support. Each digit is 0 to 9.

// Returns a new code drawn from the operating system's random source, so that
// codes made in the same second differ and cannot be guessed from the time.
std::string MakeRandomCode();

// Returns a code made from the bytes that nextByte yields. Bytes 250 to 255
// are skipped, so that every digit is equally likely (250 = 25 * 10).
std::string MakeRandomCode(const std::function<unsigned char()>& nextByte);
