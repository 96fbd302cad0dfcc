/*
 * Picks the notice's text by language and converts it from UTF-8 for display.
 */
#include "ui/main/PopupMessage.h"

#include "platform/TextEncoding.h"

std::string PopupMessage::TextFor(bool inEnglish) const
{
    return Utf8ToAnsi(inEnglish ? english : chinese);
}
