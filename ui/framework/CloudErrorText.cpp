/*
 * Looks a cloud error code up in a fixed table of nine code and row pairs and returns that row of
 * the shared text table in the chosen language.
 */
#include "ui/framework/CloudErrorText.h"

#include "ui/framework/TextRow.h"
#include "ui/framework/UiText.h"

#include <array>

namespace {

// The messages are rows of the text table.
struct CodeRow {
    int code;
    int row;
};

// Codes are distinct, so the order of the scan does not matter.
constexpr std::array<CodeRow, 9> kCodeRows = {{
    {22, TextRow::DeviceIdNotFound},
    {24, TextRow::PasswordError},
    {41, TextRow::TooManyDevices},
    {1002, TextRow::ServerError},
    {1011, TextRow::AccountDoesNotExist},
    {1111, TextRow::NoAuthority},
    {1144, TextRow::DeviceNotAdded},
    {1145, TextRow::DeviceNotFocused},
    {1146, TextRow::AddDeviceFailed},
}};

} // namespace

const std::string& CloudErrorText(int code, bool english)
{
    for (const CodeRow& entry : kCodeRows) {
        if (entry.code == code) {
            return UiText::Get(entry.row, english);
        }
    }
    // A function static, so the empty string still exists after every caller returns.
    static const std::string unknown;
    return unknown;
}
