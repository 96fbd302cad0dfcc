/*
 * Tests TrayIcon. Tool tips are kept as ANSI bytes, cut to at most 127 bytes without splitting a
 * two-byte character, and shown on the native QSystemTrayIcon as Unicode text. Add, Modify and
 * Remove decide whether the icon is shown. Left clicks and the menu's Exit entry call handlers
 * that were set beforehand.
 */
#include "platform/qt/TrayIcon.h"

#include "platform/TextEncoding.h"

#include <QAction>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <gtest/gtest.h>

namespace {

QIcon TestIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::blue);
    return QIcon(pixmap);
}

std::string Repeat(const std::string& part, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += part;
    }
    return text;
}

} // namespace

TEST(TrayIcon, ToolTipIsCutAt127BytesBetweenCharacters)
{
    const std::string zhong = Utf8ToAnsi("中"); // two bytes in GBK
    ASSERT_EQ(zhong.size(), 2u);
    struct Case {
        std::string text;
        size_t kept;
    };
    // Worked cuts: "a" plus 64 two-byte characters is 129 bytes, and 1 + 63 * 2 = 127 of them fit;
    // 70 characters are 140 bytes, and 63 * 2 = 126 is the most that fits whole, since 64 would
    // reach 128.
    const Case cases[] = {
        {"", 0}, {Repeat("a", 127), 127}, {Repeat("a", 200), 127},
        {Repeat("a", 125) + zhong + "b", 127}, // the character ends at byte 127
        {Repeat("a", 126) + zhong, 126}, // it would end at byte 128: left out whole
        {"a" + Repeat(zhong, 64), 127}, {Repeat(zhong, 70), 126},
        {Repeat("a", 126) + "\x81", 127}, // a lone lead byte is one byte
    };
    for (const Case& c : cases) {
        // The byte length is streamed into any failure so the failing case can be told apart.
        EXPECT_EQ(TrayIcon::CutToolTip(c.text), c.text.substr(0, c.kept)) << c.text.size();
    }
}

TEST(TrayIcon, ToolTipStaysReadableWithoutATray)
{
    TrayIcon tray(TestIcon());
    const std::string status = Utf8ToAnsi("后台服务:已连接\n云连接:已连接");
    tray.Add(status);
    EXPECT_TRUE(tray.IsAdded());
    // ToolTip returns the stored ANSI bytes, while the native icon holds the same text converted
    // back to Unicode.
    EXPECT_EQ(tray.ToolTip(), status);
    EXPECT_EQ(tray.NativeIcon().toolTip(), QStringLiteral("后台服务:已连接\n云连接:已连接"));

    // A 300-byte text is cut like any other, so the stored tip is its first 127 bytes.
    tray.Modify(std::string(300, 'x'));
    EXPECT_EQ(tray.ToolTip(), std::string(127, 'x'));

    tray.Remove();
    EXPECT_FALSE(tray.IsAdded());
    // After Remove, Modify still stores the new tip but does not show the icon again.
    tray.Modify("Background Sevice:DisConnected");
    EXPECT_FALSE(tray.IsAdded());
    EXPECT_EQ(tray.ToolTip(), "Background Sevice:DisConnected");
}

TEST(TrayIcon, LeftClickCallsTheHandler)
{
    TrayIcon tray(TestIcon());
    int clicks = 0;
    tray.SetOnLeftClick([&] { ++clicks; });
    tray.Add("status");
    // Only Trigger counts as a left click; the Context and MiddleClick activations leave the
    // counter at 1.
    emit tray.NativeIcon().activated(QSystemTrayIcon::Trigger);
    emit tray.NativeIcon().activated(QSystemTrayIcon::Context);
    emit tray.NativeIcon().activated(QSystemTrayIcon::MiddleClick);
    EXPECT_EQ(clicks, 1);
}

TEST(TrayIcon, ExitEntryRemovesTheIconBeforeTheHandlerRuns)
{
    TrayIcon tray(TestIcon());
    tray.Add("status");
    ASSERT_EQ(tray.NativeIcon().contextMenu(), &tray.Menu());
    const QList<QAction*> actions = tray.Menu().actions();
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Exit"));
    // The Exit entry carries kExitCommand as its action data.
    EXPECT_EQ(actions[0]->data().toInt(), TrayIcon::kExitCommand);

    int exits = 0;
    bool addedDuringExit = true;
    tray.SetOnExit([&] {
        ++exits;
        addedDuringExit = tray.IsAdded();
    });
    // The handler reads IsAdded from inside the call, so this shows the icon is removed before the
    // exit handler runs.
    actions[0]->trigger();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(addedDuringExit);
    EXPECT_FALSE(tray.NativeIcon().isVisible());
}
