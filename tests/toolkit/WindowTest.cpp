/*
 * Tests the window layer beneath the skin controls: creation and destruction, key delivery and
 * pre-filtering, modal loops, close requests, timers, posts across threads and style bits. Each
 * test drives one or two TestWindows and checks the messages they record. UiDriver::ProcessEvents
 * or QTest::qWait lets queued messages and timers run.
 */
#include "TestWindow.h"
#include "support/UiDriver.h"

#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <thread>

using namespace DuiLib;

namespace {

const char* kButtonSkin = R"(<Window size="320,200">
  <VerticalLayout name="root">
    <Button name="Btn_OK" text="OK" height="40" />
    <Edit name="Edit_Name" height="30" />
  </VerticalLayout>
</Window>)";

TEST(WindowTest, CreationBuildsTheSkinAndAppliesItsSize)
{
    TestWindow window(kButtonSkin);
    HWND hWnd = window.Open();
    ASSERT_NE(hWnd, nullptr);
    EXPECT_EQ(window.MessagesOf(WM_CREATE).size(), 1u);
    RECT client {};
    GetClientRect(hWnd, &client);
    // The skin's 320 by 200 wins over the 400 by 300 that Open asks for by default.
    EXPECT_EQ(RectWidth(client), 320);
    EXPECT_EQ(RectHeight(client), 200);
    UiDriver driver(hWnd);
    EXPECT_TRUE(driver.Exists("Btn_OK"));
    EXPECT_FALSE(driver.Exists("Btn_Missing"));
    DestroyWindow(hWnd);
    // DestroyWindow runs OnFinalMessage and leaves the handle invalid.
    EXPECT_TRUE(window.finalMessage);
    EXPECT_FALSE(IsWindow(hWnd));
}

TEST(WindowTest, KeysReachHandleMessageWithVirtualKeyCodesAfterTheFilter)
{
    TestWindow window(kButtonSkin);
    UiDriver driver(window.Open());
    driver.KeyPress(VK_F1);
    driver.KeyPress(VK_F7);
    driver.KeyPress(VK_A);
    driver.KeyPress(VK_DOWN);
    ASSERT_EQ(window.MessagesOf(WM_KEYDOWN).size(), 4u);
    EXPECT_EQ(window.MessagesOf(WM_KEYDOWN)[0].wParam, VK_F1);
    EXPECT_EQ(window.MessagesOf(WM_KEYDOWN)[1].wParam, 118u);
    EXPECT_EQ(window.MessagesOf(WM_KEYDOWN)[2].wParam, static_cast<WPARAM>('A'));
    EXPECT_EQ(window.MessagesOf(WM_KEYDOWN)[3].wParam, VK_DOWN);
    EXPECT_EQ(window.MessagesOf(WM_KEYUP).size(), 4u);
    // The filter saw every key first.
    size_t filteredKeys = 0;
    for (const auto& m : window.filtered)
        filteredKeys += (m.msg == WM_KEYDOWN || m.msg == WM_KEYUP) ? 1 : 0;
    // Four keys, each with a down and an up, give 8 filtered messages.
    EXPECT_EQ(filteredKeys, 8u);
}

TEST(WindowTest, AFilterThatHandlesAKeyStopsIt)
{
    TestWindow window(kButtonSkin);
    window.filter = [](UINT msg, WPARAM wParam, LPARAM) { return msg == WM_KEYDOWN && wParam == VK_F6; };
    UiDriver driver(window.Open());
    driver.KeyPress(VK_F6);
    driver.KeyPress(VK_F5);
    ASSERT_EQ(window.MessagesOf(WM_KEYDOWN).size(), 1u);
    EXPECT_EQ(window.MessagesOf(WM_KEYDOWN)[0].wParam, VK_F5);
    // Only F6's key down is stopped; both key ups still arrive, giving 2.
    EXPECT_EQ(window.MessagesOf(WM_KEYUP).size(), 2u);
}

TEST(WindowTest, AltAndF10ArriveAsSystemKeys)
{
    TestWindow window(kButtonSkin);
    UiDriver driver(window.Open());
    driver.KeyPress(VK_F10);
    driver.KeyPress(VK_MENU);
    // Alt+X: the Alt key goes down first, as on a keyboard.
    driver.KeyPress('X', true);
    EXPECT_TRUE(window.MessagesOf(WM_KEYDOWN).empty());
    std::vector<WPARAM> keys;
    for (const auto& m : window.MessagesOf(WM_SYSKEYDOWN))
        keys.push_back(m.wParam);
    // F10 and Alt arrive as system keys. Alt+X adds a second Alt down before X, giving four downs
    // and four ups.
    EXPECT_EQ(keys, (std::vector<WPARAM> {VK_F10, VK_MENU, VK_MENU, 'X'}));
    EXPECT_EQ(window.MessagesOf(WM_SYSKEYUP).size(), 4u);
}

TEST(WindowTest, ShowModalDisablesTheOwnerAndReturnsTheCloseCode)
{
    TestWindow owner(kButtonSkin);
    HWND ownerHandle = owner.Open();
    TestWindow dialog(kButtonSkin);
    dialog.Open(ownerHandle);
    bool ownerDisabledDuringRun = false;
    // A zero-delay timer runs inside ShowModal's loop, while the dialog is modal.
    QTimer::singleShot(0, [&] {
        ownerDisabledDuringRun = !IsWindowEnabled(ownerHandle);
        dialog.Close(7);
    });
    UINT result = dialog.ShowModal();
    EXPECT_EQ(result, 7u);
    EXPECT_TRUE(ownerDisabledDuringRun);
    // Leaving the loop enables the owner again, and the dialog's handle is cleared.
    EXPECT_TRUE(IsWindowEnabled(ownerHandle));
    EXPECT_EQ(dialog.GetHWND(), nullptr);
    EXPECT_TRUE(dialog.finalMessage);
}

TEST(WindowTest, AWindowThatKeepsItselfOpenOnCloseStaysInTheModalLoop)
{
    TestWindow dialog(kButtonSkin);
    dialog.Open();
    int closes = 0;
    dialog.onMessage = [&](UINT msg, WPARAM, LPARAM) {
        if (msg != WM_CLOSE)
            return false;
        // The first close is refused (handled without destroying).
        return ++closes == 1;
    };
    QTimer::singleShot(0, [&] { dialog.Close(3); });
    QTimer::singleShot(10, [&] { dialog.Close(4); });
    EXPECT_EQ(dialog.ShowModal(), 4u);
    EXPECT_EQ(closes, 2);
}

TEST(WindowTest, TheNativeCloseButtonAsksTheWindow)
{
    TestWindow window(kButtonSkin);
    HWND hWnd = window.Open();
    window.onMessage = [](UINT msg, WPARAM, LPARAM) { return msg == WM_CLOSE; };
    QWidget* widget = window.PaintManager().GetPaintWidget();
    widget->close();
    UiDriver::ProcessEvents();
    ASSERT_EQ(window.MessagesOf(WM_SYSCOMMAND).size(), 1u);
    // Closing the widget first sends WM_SYSCOMMAND with SC_CLOSE, which then becomes WM_CLOSE.
    EXPECT_EQ(window.MessagesOf(WM_SYSCOMMAND)[0].wParam, SC_CLOSE);
    EXPECT_EQ(window.MessagesOf(WM_CLOSE).size(), 1u);
    // The handled WM_CLOSE keeps the window alive; once the hook is cleared, the next close
    // destroys it.
    EXPECT_TRUE(IsWindow(hWnd));
    window.onMessage = nullptr;
    widget->close();
    UiDriver::ProcessEvents();
    EXPECT_FALSE(IsWindow(hWnd));
}

TEST(WindowTest, WindowTimersSendWmTimerUntilKilled)
{
    TestWindow window(kButtonSkin);
    HWND hWnd = window.Open();
    // SetTimer returns the id it was given; the loop below waits up to 200 steps of 5 ms for two
    // ticks.
    ASSERT_EQ(SetTimer(hWnd, 3, 5), 3u);
    for (int i = 0; i < 200 && window.MessagesOf(WM_TIMER).size() < 2; ++i)
        QTest::qWait(5);
    ASSERT_GE(window.MessagesOf(WM_TIMER).size(), 2u);
    EXPECT_EQ(window.MessagesOf(WM_TIMER)[0].wParam, 3u);
    EXPECT_TRUE(KillTimer(hWnd, 3));
    size_t count = window.MessagesOf(WM_TIMER).size();
    QTest::qWait(30);
    // After KillTimer no further ticks arrive during 30 ms, and killing the id again fails.
    EXPECT_EQ(window.MessagesOf(WM_TIMER).size(), count);
    EXPECT_FALSE(KillTimer(hWnd, 3));
}

TEST(WindowTest, PostMessageFromAnotherThreadArrivesOnTheUiThread)
{
    TestWindow window(kButtonSkin);
    HWND hWnd = window.Open();
    std::thread::id uiThread = std::this_thread::get_id();
    std::thread::id handledOn;
    window.onMessage = [&](UINT msg, WPARAM, LPARAM) {
        if (msg == WM_USER + 103)
            handledOn = std::this_thread::get_id();
        return false;
    };
    // A plain pointer in lParam is not a payload: it arrives unchanged, and the test frees it
    // itself.
    auto* payload = new int(42);
    std::thread sender(
        [&] { EXPECT_TRUE(PostMessage(hWnd, WM_USER + 103, 9, reinterpret_cast<LPARAM>(payload))); });
    sender.join();
    EXPECT_TRUE(window.MessagesOf(WM_USER + 103).empty());
    UiDriver::ProcessEvents();
    ASSERT_EQ(window.MessagesOf(WM_USER + 103).size(), 1u);
    EXPECT_EQ(window.MessagesOf(WM_USER + 103)[0].wParam, 9u);
    auto* received = reinterpret_cast<int*>(window.MessagesOf(WM_USER + 103)[0].lParam);
    EXPECT_EQ(*received, 42);
    delete received;
    EXPECT_EQ(handledOn, uiThread);
}

TEST(WindowTest, MessagesPostedToADestroyedWindowAreDropped)
{
    TestWindow window(kButtonSkin);
    HWND hWnd = window.Open();
    EXPECT_TRUE(PostMessage(hWnd, WM_USER + 1));
    DestroyWindow(hWnd);
    UiDriver::ProcessEvents();
    // The post was accepted while the window lived, but the window died before the queue ran, so
    // the message is dropped.
    EXPECT_TRUE(window.MessagesOf(WM_USER + 1).empty());
    EXPECT_FALSE(PostMessage(hWnd, WM_USER + 1));
    // Once the handle is dead, posting fails and sending returns 0.
    EXPECT_EQ(SendMessage(hWnd, WM_USER + 1), 0);
}

TEST(WindowTest, ClearingTheCaptionBitsMakesTheWindowBorderless)
{
    TestWindow window(kButtonSkin);
    // The style is given as a raw value that includes the WS_CAPTION bits, so the widget starts
    // framed.
    HWND hWnd = window.Open(nullptr, 400, 300, 0x96C80000);
    QWidget* widget = window.PaintManager().GetPaintWidget();
    EXPECT_FALSE(widget->windowFlags().testFlag(Qt::FramelessWindowHint));
    LONG style = GetWindowLong(hWnd, GWL_STYLE);
    EXPECT_EQ(static_cast<DWORD>(style) & WS_CAPTION, WS_CAPTION);
    // Clearing WS_CAPTION in the style makes the widget frameless while it stays visible.
    SetWindowLong(hWnd, GWL_STYLE, static_cast<LONG>((static_cast<DWORD>(style) & ~WS_CAPTION) | 0x06000000));
    EXPECT_TRUE(widget->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(IsWindowVisible(hWnd));
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(hWnd, GWL_STYLE)) & WS_CAPTION, 0u);
}

} // namespace
