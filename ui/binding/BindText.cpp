/*
 * Supplies the binding windows' bilingual texts from a table indexed by BindText, and formats the
 * QR countdown line.
 */
#include "ui/binding/BindText.h"

#include "platform/TextEncoding.h"
#include "ui/framework/BilingualTexts.h"

#include <array>
#include <cstdio>

namespace {

// In the order of BindText.
constexpr std::array<BilingualSource, 8> kSources = {{
    {"OK", "确定"},
    {"Please enter the administrator account password to complete the binding verification.",
        "请输入管理员账号密码以完成绑定验证。"},
    {"Login Admin", "设置管理员"},
    {"Logout Admin", "注销管理员"},
    {"UnBind", "解除绑定"},
    {"Add & Change An Administrator", "添加&更换管理员"},
    {"Unbinding", "解绑设备"},
    {"The verification code had expired.Click“Refresh”to get a new one.",
        "二维码已失效，如需再次显示，请刷新。"},
}};

std::string TwoDigits(int value)
{
    char text[16];
    // "%02d" pads to two digits, and 16 bytes hold any int.
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

} // namespace

const std::string& BindTextOf(BindText text, bool english)
{
    // Built once on the first call; being static keeps the returned references valid.
    static const BilingualTexts texts(kSources);
    return texts.Get(static_cast<size_t>(text), english);
}

std::string BindCountdownText(int secondsLeft, bool english)
{
    // For example, 125 seconds gives "02" and "05", and 1800 gives "30" and "00".
    const std::string minutes = TwoDigits(secondsLeft / 60);
    const std::string seconds = TwoDigits(secondsLeft % 60);
    if (english) {
        return "*The verification code will expire after " + minutes + " min and " + seconds
            + " sec. After the failure, it can be refreshed again.";
    }
    // The Chinese line is assembled in UTF-8 and then converted once.
    return Utf8ToAnsi("*验证码将在" + minutes + "分" + seconds + "秒后失效，失效后可再次刷新获得。");
}
