#include "ui/binding/BindText.h"

#include "platform/TextEncoding.h"

#include <array>
#include <cstdio>

namespace {

struct Source {
    const char* english;
    const char* chinese;
};

// In the order of BindText.
constexpr std::array<Source, 8> kSources = {{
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

struct Built {
    std::array<std::string, kSources.size()> english;
    std::array<std::string, kSources.size()> chinese;
};

const Built& Texts()
{
    static const Built built = [] {
        Built texts;
        for (size_t i = 0; i < kSources.size(); ++i) {
            texts.english[i] = Utf8ToAnsi(kSources[i].english);
            texts.chinese[i] = Utf8ToAnsi(kSources[i].chinese);
        }
        return texts;
    }();
    return built;
}

std::string TwoDigits(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

} // namespace

const std::string& BindTextOf(BindText text, bool english)
{
    const size_t index = static_cast<size_t>(text);
    return english ? Texts().english[index] : Texts().chinese[index];
}

std::string BindCountdownText(int secondsLeft, bool english)
{
    const std::string minutes = TwoDigits(secondsLeft / 60);
    const std::string seconds = TwoDigits(secondsLeft % 60);
    if (english) {
        return "*The verification code will expire after " + minutes + " min and " + seconds
            + " sec. After the failure, it can be refreshed again.";
    }
    return Utf8ToAnsi("*验证码将在" + minutes + "分" + seconds + "秒后失效，失效后可再次刷新获得。");
}
