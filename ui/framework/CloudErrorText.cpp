#include "ui/framework/CloudErrorText.h"

#include "ui/framework/UiText.h"

#include <array>

namespace {

// The messages are rows of the text table.
struct CodeRow {
    int code;
    int row;
};

constexpr std::array<CodeRow, 9> kCodeRows = {{
    {22, 169},
    {24, 162},
    {41, 167},
    {1002, 163},
    {1011, 161},
    {1111, 164},
    {1144, 165},
    {1145, 166},
    {1146, 168},
}};

} // namespace

const std::string& CloudErrorText(int code, bool english)
{
    for (const CodeRow& entry : kCodeRows) {
        if (entry.code == code) {
            return UiText::Get(entry.row, english);
        }
    }
    static const std::string unknown;
    return unknown;
}
