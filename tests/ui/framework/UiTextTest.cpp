/*
 * Checks the UiText table: rows 0 to 217 in English and Chinese, held as UTF-8 and handed out by
 * Get in code page 936. The tests pin the exact texts of rows that windows quote, which rows are
 * empty, and that every text round-trips through the code page. They also check that the portal
 * rows carry the address PortalAddress reads from the environment. ScopedEnvironment lets a test
 * change that variable and have it restored when the scope ends.
 */
#include "ui/framework/UiText.h"

#include "platform/TextEncoding.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <set>

namespace {

// One expected table row: its number and its English and Chinese texts as UTF-8 literals.
struct Row {
    int row;
    const char* english;
    const char* chinese;
};

// Rows that windows name by number, and rows whose texts begin or end with a
// space that must survive.
const Row kQuotedRows[] = {
    {0, "System Setup", "系统设置"},
    {4, "Close", "关闭"},
    {30, "Abnormal", "异常"},
    {39, "You have Disabled data transmission to KdCloud. The KdCloud is unavailable. ",
        "已关闭向铿朵云的数据发送，云端不可用。"},
    {75, "Result", "结果"},
    {83, "Model, ", "型号、"},
    {93, "Message", "消息"},
    {95, "Online", "在线"},
    {96, "Offline", "离线"},
    {97, "Logging in...", "正在登录......"},
    {98, "Reconnecting...", "正在重新连接......"},
    {101, "Repair receiver's phone, ", "报修接收人手机号、"},
    {108, "Tip: please press “Tab” or “↓↑” to switch the input box.",
        "提示：请按“Tab”键或者“↓↑”切换输入框。"},
    {118, "Enabled", "已开启"},
    {119, "Disabled", "未开启"},
    {123, "DisConnected", "未连接"},
    {124, "Connected", "已连接"},
    {126, "file download succeeded !", "文件下载成功！"},
    {127, "Go to", "跳转"},
    {130, " Enable MTConnect", "开启MTConnect"},
    {137, "Normal", "正常"},
    {145, "Set successfully ! It takes effect after restarting DaDovizud.",
        "设置成功，重新启动DaDovizud后生效"},
    {151, "Failed to set language,because KdCloudAdapter is not start !", "后台服务错误，语言设置失败"},
    {155, "Data sampling period cannot be less than 20 ms! ", "采样周期值不能小于20毫秒！"},
    {158, "Connect kdcloud fail，unable to get related information .", "连接铿朵云失败，无法获得相关信息。"},
    {171, "Setting failed, data sampling period cannot be empty !", "设置失败，采样周期不能为空！ "},
    {173, "Pause auto-sync", "暂停自动同步"},
    {174, "Restart auto-sync", "重启自动同步"},
    {178, "Release Sync", "解除同步"},
    {179, "Delete folder in KdDrive", "删除网盘同步文件夹"},
    {180, "Modify Sync Path", "修改同步路径"},
    {202, "Successful sync !", "同步成功！"},
    {203, "Sync failure !", "同步失败！"},
    {205, "DisConnected", "断开"},
    {213, "The version of DaDovizud is locked !", "DaDovizud版本已加锁！"},
    {214, "DaDovizud version locking failed !", "DaDovizud版本加锁失败！"},
    {215, "The version of DaDovizud is unlocked !", "DaDovizud版本已解锁！"},
    {216, "Dadovizud version unlock failed !", "DaDovizud版本解锁失败！"},
    {217, "verification", "管理员验证"},
};

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnvironment {
public:
    // Copies the old value before setenv, since the pointer getenv returns need not stay valid
    // once the variable changes.
    ScopedEnvironment(const char* name, const char* value)
        : m_name(name)
    {
        if (const char* old = std::getenv(name)) {
            m_old = old;
        }
        setenv(name, value, 1);
    }
    // Restores the saved value, or removes the variable if it was unset before, so later tests see
    // the environment as it was.
    ~ScopedEnvironment()
    {
        if (m_old) {
            setenv(m_name, m_old->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Kept as a pointer, not copied, so the name passed in must outlive the object; the tests pass
    // string literals.
    const char* m_name;
    // Empty when the variable was unset, which lets the destructor tell that case apart from a
    // variable set to an empty string.
    std::optional<std::string> m_old;
};

} // namespace

TEST(UiText, QuotedRowsHoldTheirTextsInBothEncodings)
{
    for (const Row& r : kQuotedRows) {
        EXPECT_EQ(UiText::Utf8(r.row, true), r.english) << "row " << r.row;
        EXPECT_EQ(UiText::Utf8(r.row, false), r.chinese) << "row " << r.row;
        EXPECT_EQ(UiText::Get(r.row, true), Utf8ToAnsi(r.english)) << "row " << r.row;
        EXPECT_EQ(UiText::Get(r.row, false), Utf8ToAnsi(r.chinese)) << "row " << r.row;
    }
}

// Row 108's hint starts with the 18 ASCII bytes of "Tip: please press ". So substr(18, 7) takes a
// two-byte quote, the three letters of Tab and another two-byte quote.
TEST(UiText, HandsOutCodePage936)
{
    // Compared with raw bytes instead of Utf8ToAnsi, so the code page is checked without relying
    // on the conversion.
    EXPECT_EQ(UiText::Get(4, false), "\xB9\xD8\xB1\xD5");
    EXPECT_EQ(UiText::Get(4, true), "Close");
    // The English hint's quotes and arrows are double-byte characters too.
    EXPECT_EQ(UiText::Get(108, true).substr(18, 7), "\xA1\xB0Tab\xA1\xB1");
}

TEST(UiText, HasRowsZeroTo217Only)
{
    // kRows is one past the last row, so rows 0 to 217 are valid and -1, 218 and 1000 must each
    // give an empty string.
    EXPECT_EQ(UiText::kRows, 218);
    EXPECT_FALSE(UiText::Get(0, true).empty());
    EXPECT_FALSE(UiText::Get(217, false).empty());
    for (int row : {-1, 218, 1000}) {
        EXPECT_EQ(UiText::Get(row, true), "") << row;
        EXPECT_EQ(UiText::Get(row, false), "") << row;
        EXPECT_EQ(UiText::Utf8(row, true), "") << row;
    }
}

TEST(UiText, RowsNoWindowShowsAreEmptyAndAllOthersFilled)
{
    // The check runs both ways: a row must be empty in both languages exactly when it is listed
    // here.
    const std::set<int> unshown = {20, 23, 24, 25, 26, 27, 28, 29, 32, 61, 71, 72, 73, 74, 105, 107, 109, 110,
        111, 112, 113, 115, 120, 121, 182};
    for (int row = 0; row < UiText::kRows; ++row) {
        for (bool english : {true, false}) {
            EXPECT_EQ(UiText::Get(row, english).empty(), unshown.contains(row))
                << "row " << row << (english ? " English" : " Chinese");
        }
    }
}

TEST(UiText, EveryTextSurvivesCodePage936)
{
    for (int row = 0; row < UiText::kRows; ++row) {
        for (bool english : {true, false}) {
            // Get must equal the converted UTF-8 text and convert back to it, so no character of
            // any row may fall outside code page 936.
            const std::string& utf8 = UiText::Utf8(row, english);
            EXPECT_EQ(UiText::Get(row, english), Utf8ToAnsi(utf8)) << "row " << row;
            EXPECT_EQ(AnsiToUtf8(UiText::Get(row, english)), utf8) << "row " << row;
        }
    }
}

TEST(UiText, RowsNamingThePortalShowTheConfiguredAddress)
{
    // The address appears in parentheses, and a leftover '{' would mean a placeholder in the row
    // was not filled in.
    const std::string address = "(" + UiText::PortalAddress() + ")";
    for (int row : {5, 36}) {
        for (bool english : {true, false}) {
            const std::string& text = UiText::Utf8(row, english);
            EXPECT_NE(text.find(address), std::string::npos) << "row " << row << ": " << text;
            EXPECT_EQ(text.find('{'), std::string::npos) << "row " << row << ": " << text;
        }
    }
    EXPECT_EQ(
        UiText::Utf8(5, false), "请微信关注“铿朵云”公众号或者登录网址" + address + ",获得详细使用说明。");
}

TEST(UiText, PortalAddressComesFromTheEnvironment)
{
    {
        ScopedEnvironment configured("DADOVIZUD_PORTAL_ADDRESS", "cloud.factory.test");
        EXPECT_EQ(UiText::PortalAddress(), "cloud.factory.test");
    }
    {
        // An empty value counts as unset, so PortalAddress falls back to kDefaultPortalAddress.
        ScopedEnvironment empty("DADOVIZUD_PORTAL_ADDRESS", "");
        EXPECT_EQ(UiText::PortalAddress(), UiText::kDefaultPortalAddress);
    }
}
