#include "platform/Validators.h"

#include <regex>

namespace {

// No address, name or number that these forms accept is longer. Refusing
// longer texts up front also keeps the backtracking matcher, whose recursion
// grows with the text, from exhausting the stack on a pasted block of text.
constexpr size_t kMaxCheckedLength = 254;

// Phone and e-mail use the POSIX extended grammar. In that grammar a
// backslash inside brackets is an ordinary character, so the local part's
// set "[0-9A-Za-z\-_\.]" as written would be the range '\'..'_' and refuse
// every address with a hyphen. The set meant is letters, digits, '-', '_'
// and '.', written here with the hyphen first so that it stands for itself.
const std::regex& PhonePattern()
{
    static const std::regex pattern("([0-9]{11})", std::regex::extended);
    return pattern;
}

const std::regex& EmailPattern()
{
    static const std::regex pattern(
        R"(([-0-9A-Za-z_.]+)@([0-9a-z]+\.[a-z]{2,3}(\.[a-z]{2})?))", std::regex::extended);
    return pattern;
}

const std::regex& IpPattern()
{
    static const std::regex pattern(
        R"(^((25[0-5]|2[0-4]\d|[1]{1}\d{1}\d{1}|[1-9]{1}\d{1}|\d{1})($|(?!\.$)\.)){4}$)",
        std::regex::ECMAScript);
    return pattern;
}

const std::regex& DomainPattern()
{
    static const std::regex pattern(
        R"(([0-9A-Za-z\-_\.]+)\.([0-9a-z]+\.[a-z]{2,3}(\.[a-z]{2})?))", std::regex::ECMAScript);
    return pattern;
}

} // namespace

bool IsValidContact(std::string_view kind, const std::string& text)
{
    if (text.size() > kMaxCheckedLength) {
        return false;
    }
    if (kind == "phone") {
        return std::regex_match(text, PhonePattern());
    }
    if (kind == "email") {
        return std::regex_match(text, EmailPattern());
    }
    return false;
}

bool IsValidPhone(const std::string& text)
{
    return IsValidContact("phone", text);
}

bool IsValidEmail(const std::string& text)
{
    return IsValidContact("email", text);
}

bool IsValidIpOrDomain(const std::string& text)
{
    if (text.size() > kMaxCheckedLength) {
        return false;
    }
    return std::regex_match(text, IpPattern()) || std::regex_match(text, DomainPattern());
}
