/*
 * Reads one member of a reply object as ANSI text, giving the empty text when the member is
 * missing or is not a text.
 */
#include "link/JsonText.h"

#include "platform/TextEncoding.h"

#include <nlohmann/json.hpp>

std::string AnsiTextOf(const nlohmann::json& object, const char* key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? Utf8ToAnsi(found->get<std::string>())
                                                       : std::string();
}
