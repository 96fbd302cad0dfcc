#pragma once

#include <string>
#include <string_view>

// Input checks of the forms where operators type contact data and server
// addresses. Every check needs the whole text to match, so a text that merely
// contains a valid part is refused, and so is any text longer than 254
// characters.

// Returns true when the text is valid for the kind: "phone" (exactly eleven
// digits) or "email". Any other kind returns false.
bool IsValidContact(std::string_view kind, const std::string& text);

// Returns true when the text is eleven digits.
bool IsValidPhone(const std::string& text);

// Returns true when the text is an e-mail address of the accepted form.
bool IsValidEmail(const std::string& text);

// Returns true when the text is a dotted IPv4 address (four numbers 0-255
// without leading zeros), or else a domain name of at least three labels whose
// ending is two or three lower-case letters (optionally followed by a
// two-letter country label).
bool IsValidIpOrDomain(const std::string& text);
