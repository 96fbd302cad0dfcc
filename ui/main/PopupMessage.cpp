#include "ui/main/PopupMessage.h"

#include "platform/TextEncoding.h"

std::string PopupMessage::TextFor(bool inEnglish) const
{
    return Utf8ToAnsi(inEnglish ? english : chinese);
}

DuiLib::WPARAM PopupMessage::Release(std::unique_ptr<PopupMessage> message)
{
    return reinterpret_cast<DuiLib::WPARAM>(message.release());
}

std::unique_ptr<PopupMessage> PopupMessage::TakeOver(DuiLib::WPARAM wParam)
{
    return std::unique_ptr<PopupMessage>(reinterpret_cast<PopupMessage*>(wParam));
}
