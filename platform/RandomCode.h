#pragma once

#include <functional>
#include <string>

// The four-digit code offered for remote support. Each digit is 0 to 8, never
// 9.

// Returns a new code drawn from the operating system's random source, so that
// codes made in the same second differ and cannot be guessed from the time.
std::string MakeRandomCode();

// Returns a code made from the bytes that nextByte yields. Bytes 252 to 255
// are skipped, so that every digit is equally likely (252 = 28 * 9).
std::string MakeRandomCode(const std::function<unsigned char()>& nextByte);
