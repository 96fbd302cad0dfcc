/*
 * Checks the PostMessage form that takes a std::unique_ptr payload, and PayloadOf<T>, which reads
 * that payload back from lParam inside a handler. ParcelWindow's handler moves the text out of
 * each Parcel and records wParam, the handling thread and the live count. Parcel::live counts
 * instances, so each test sees when the payload is freed: after handling, when its window dies
 * before delivery, when the post is refused and when the queue is discarded. Posts are delivered
 * only when UiDriver::ProcessEvents runs.
 */
#include "TestWindow.h"
#include "support/UiDriver.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <thread>

using namespace DuiLib;

namespace {

const char* kSkin = R"(<Window size="200,100"><VerticalLayout name="root" /></Window>)";
// The same message number WindowTest uses for its plain pointer post.
constexpr UINT kParcelMessage = WM_USER + 103;

// A payload that counts its live instances, so a test sees one freed.
struct Parcel {
    explicit Parcel(std::string t)
        : text(std::move(t))
    {
        ++live;
    }
    ~Parcel() { --live; }
    Parcel(const Parcel&) = delete;
    Parcel& operator=(const Parcel&) = delete;

    std::string text;
    // One counter shared by all tests, and each test expects it back at 0, so a Parcel left alive
    // would upset later counts.
    static inline int live = 0;
};

// A window whose handler moves the text out of each Parcel it receives.
class ParcelWindow : public TestWindow {
public:
    ParcelWindow()
        : TestWindow(kSkin)
    {
        onMessage = [this](UINT msg, WPARAM wParam, LPARAM lParam) {
            if (msg != kParcelMessage) {
                return false;
            }
            // Gives nullptr for plain integers, payloads of another type and empty pointers, as
            // the second test checks.
            Parcel* parcel = PayloadOf<Parcel>(lParam);
            // Moving the text out leaves the Parcel alive; live is 1 during handling and 0
            // afterwards, so it is freed only once the handler returns.
            received.push_back(parcel != nullptr ? std::optional(std::move(parcel->text)) : std::nullopt);
            receivedWParam = wParam;
            handledOn = std::this_thread::get_id();
            livePayloadsWhileHandling = Parcel::live;
            return true;
        };
    }

    std::vector<std::optional<std::string>> received;
    WPARAM receivedWParam = 0;
    std::thread::id handledOn;
    int livePayloadsWhileHandling = -1;
};

TEST(PostedPayloadTest, TheHandlerBorrowsThePayloadWhichIsFreedAfterHandling)
{
    ParcelWindow window;
    HWND hWnd = window.Open();
    ASSERT_TRUE(PostMessage(hWnd, kParcelMessage, 7, std::make_unique<Parcel>("notice")));
    // Posting keeps the payload alive in the queue, and nothing is delivered until events are
    // processed.
    EXPECT_EQ(Parcel::live, 1);
    EXPECT_TRUE(window.received.empty());
    UiDriver::ProcessEvents();
    ASSERT_EQ(window.received.size(), 1u);
    EXPECT_EQ(window.received[0], "notice");
    EXPECT_EQ(window.receivedWParam, 7u);
    EXPECT_EQ(window.livePayloadsWhileHandling, 1);
    EXPECT_EQ(Parcel::live, 0);
    // The parameter names nothing once the handling is over.
    EXPECT_EQ(PayloadOf<Parcel>(window.MessagesOf(kParcelMessage)[0].lParam), nullptr);
    DestroyWindow(hWnd);
}

TEST(PostedPayloadTest, PlainMessagesAndPayloadsOfAnotherTypeGiveNull)
{
    struct Case {
        const char* name;
        std::function<BOOL(HWND)> post;
    };
    // Every case reaches the handler once, and each gives no Parcel.
    const Case cases[] = {
        {"plain, zero", [](HWND h) { return PostMessage(h, kParcelMessage, 1, 0); }},
        {"plain, a number", [](HWND h) { return PostMessage(h, kParcelMessage, 1, 0x12345678); }},
        {"another type",
            [](HWND h) { return PostMessage(h, kParcelMessage, 1, std::make_unique<std::string>("x")); }},
        {"null payload", [](HWND h) { return PostMessage(h, kParcelMessage, 1, std::unique_ptr<Parcel>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParcelWindow window;
        HWND hWnd = window.Open();
        ASSERT_TRUE(c.post(hWnd));
        UiDriver::ProcessEvents();
        ASSERT_EQ(window.received.size(), 1u);
        EXPECT_EQ(window.received[0], std::nullopt);
        DestroyWindow(hWnd);
    }
}

TEST(PostedPayloadTest, APayloadForAWindowDestroyedBeforeDeliveryIsFreed)
{
    ParcelWindow window;
    HWND hWnd = window.Open();
    ASSERT_TRUE(PostMessage(hWnd, kParcelMessage, 0, std::make_unique<Parcel>("late")));
    DestroyWindow(hWnd);
    // Destroying the window does not free the queued payload yet.
    EXPECT_EQ(Parcel::live, 1);
    UiDriver::ProcessEvents();
    EXPECT_TRUE(window.received.empty());
    // The queue runs without calling the handler, and the payload is freed then.
    EXPECT_EQ(Parcel::live, 0);
}

TEST(PostedPayloadTest, APayloadForADeadHandleIsRefusedAndFreedAtOnce)
{
    ParcelWindow window;
    HWND hWnd = window.Open();
    DestroyWindow(hWnd);
    // The post is refused and the payload is freed within the call itself.
    EXPECT_FALSE(PostMessage(hWnd, kParcelMessage, 0, std::make_unique<Parcel>("refused")));
    EXPECT_EQ(Parcel::live, 0);
}

TEST(PostedPayloadTest, APayloadStillQueuedWhenTheQueueIsDiscardedIsFreed)
{
    ParcelWindow window;
    HWND hWnd = window.Open();
    UiDriver::ProcessEvents();
    ASSERT_TRUE(PostMessage(hWnd, kParcelMessage, 0, std::make_unique<Parcel>("queued")));
    // What the application's end does to the calls still queued on it.
    QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
    EXPECT_EQ(Parcel::live, 0);
    UiDriver::ProcessEvents();
    EXPECT_TRUE(window.received.empty());
    DestroyWindow(hWnd);
}

TEST(PostedPayloadTest, APayloadPostedFromAnotherThreadIsHandledOnTheUiThread)
{
    ParcelWindow window;
    HWND hWnd = window.Open();
    std::thread sender([hWnd] {
        EXPECT_TRUE(PostMessage(hWnd, kParcelMessage, 3, std::make_unique<Parcel>("from the listener")));
    });
    // The sender has already finished before the queue runs, so delivery cannot happen on its
    // thread.
    sender.join();
    UiDriver::ProcessEvents();
    ASSERT_EQ(window.received.size(), 1u);
    EXPECT_EQ(window.received[0], "from the listener");
    // The handler ran on the thread that processed events, the test's own.
    EXPECT_EQ(window.handledOn, std::this_thread::get_id());
    EXPECT_EQ(Parcel::live, 0);
    DestroyWindow(hWnd);
}

} // namespace
