/*
 * Tests the listener that turns JSON messages pushed to the program into an acknowledgement and
 * into what the UI should show. Most tests call the static Decide with Facts and compare its four
 * outputs: the reply text, the popup, the remote status and the connection count. Other tests
 * drive a listener instance through HandleRequest, with a PostLog standing in for the window's
 * post function so that posted notices and status codes can be counted. The last test runs the
 * real KdZmqReceive on a loopback port against a hidden window, sends each message on its own
 * ZeroMQ REQ socket, then pumps UI events until the posts arrive.
 */
#include "ui/main/MainWindowListener.h"

#include "link/KdZmqReceive.h"
#include "support/TestSettings.h"
#include "support/UiDriver.h"
#include "toolkit/CWindowWnd.h"
#include "toolkit/WinApi.h"
#include "ui/framework/UiSettings.h"
#include "ui/framework/UiText.h"

#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>
#include <vector>
#include <zmq.hpp>

using namespace DuiLib;
using nlohmann::json;
using namespace std::chrono_literals;

namespace {

using Decision = MainWindowListener::Decision;
using Facts = MainWindowListener::Facts;

// Expected acknowledgements, compared after parsing so that key order and spacing in the reply
// text do not matter; the announcement's uuid is the "dev-1" every table case passes in Facts.
const json kAnnouncementAck = {{"ID", "WBC_RES_MSG"}, {"result", true}, {"uuid", "dev-1"}};
const json kDownloadAck = {{"ID", "WBC_RES_DLF"}, {"result", "success"}};
const json kListSizeAck = {{"ID", "SUNSERVICE_PUB_MSG"}, {"result", "success"}};

// An empty reply becomes JSON null, which equals the json() the case table uses for messages that
// get no answer; any other text that is not JSON makes json::parse throw and fails the test.
json ParsedReply(const std::string& reply)
{
    return reply.empty() ? json() : json::parse(reply);
}

// Records what the listener posts, taking the notices over as the window does.
class PostLog {
public:
    // Builds a post function bound to this log, so the log must outlive every call to it. With
    // accepts false, each call only counts a refusal and returns false, as a window that cannot
    // take the post would.
    MainWindowListener::PostFunction Function(bool accepts = true)
    {
        return [this, accepts](UINT msg, WPARAM wParam, std::unique_ptr<PopupMessage> notice) {
            // The lock keeps posts that come from different threads from interleaving their pushes
            // into the vectors.
            std::lock_guard lock(m_mutex);
            if (!accepts) {
                ++refused;
                return false;
            }
            // A notice must arrive with wParam 0 and a payload; its contents are copied out and
            // the unique_ptr is released here, since ownership passed to the log.
            if (msg == PopupMessage::kWindowMessage) {
                EXPECT_EQ(wParam, 0u);
                if (notice == nullptr) {
                    ADD_FAILURE() << "a notice without its payload";
                    return true;
                }
                popups.push_back(*notice);
            } else if (msg == MainWindowListener::kRemoteStatusMessage) {
                // A remote status carries its state code in wParam.
                statuses.push_back(static_cast<int>(wParam));
            } else {
                ADD_FAILURE() << "unexpected message " << msg;
            }
            return true;
        };
    }

    // Notices in the order they were posted.
    std::vector<PopupMessage> popups;
    // Remote state codes in the order they were posted.
    std::vector<int> statuses;
    // Number of posts turned away when accepts is false.
    int refused = 0;

private:
    std::mutex m_mutex;
};

} // namespace

TEST(MainWindowListener, AnswersEachPushedMessageAndSaysWhatToShow)
{
    // A json() reply means no acknowledgement; each empty optional means Decide must leave that
    // output unset.
    struct Case {
        const char* what;
        std::string message;
        bool english;
        bool desktop;
        json reply; // null: not answered
        std::optional<PopupMessage> popup;
        std::optional<int> status;
        std::optional<int> listSize;
    };
    // String 126 follows the file name, in the language that Facts chooses; the expected popup
    // puts the same text in both its Chinese and English fields.
    const std::string downloadEn = "a.nc " + UiText::Utf8(126, true);
    const std::string downloadCn = "a.nc " + UiText::Utf8(126, false);
    // What the table pins down: announcement fields of the wrong type become empty strings. A
    // download popup needs Result to be boolean true. A count is acknowledged even when
    // unreadable, and 2.0 reads as 2, while 99999999999 is beyond int and is dropped. A state is
    // reported only as an integer from 0 to 3, and not on a panel, although the panel still keeps
    // its count. Plain state messages and plugin_started get no reply.
    const std::vector<Case> cases = {
        {"announcement",
            R"({"ID":"WBS_PUB_MSG","content_cn":"维护通知","content_en":"Maintenance","url":"https://x.example/a","pic":"p.png"})",
            false, true, kAnnouncementAck,
            PopupMessage {"维护通知", "Maintenance", "https://x.example/a", "p.png"}, {}, {}},
        {"announcement without fields", R"({"ID":"WBS_PUB_MSG"})", false, true, kAnnouncementAck,
            PopupMessage {}, {}, {}},
        {"announcement with fields of other types",
            R"({"ID":"WBS_PUB_MSG","content_cn":5,"content_en":["x"],"url":null,"pic":{"a":1}})", true, false,
            kAnnouncementAck, PopupMessage {}, {}, {}},
        {"download in English", R"({"ID":"KDFILE_DOWNLOAD","FileName":"a.nc","Result":true})", true, true,
            kDownloadAck, PopupMessage {downloadEn, downloadEn, "", ""}, {}, {}},
        {"download in Chinese", R"({"ID":"KDFILE_DOWNLOAD","FileName":"a.nc","Result":true})", false, false,
            kDownloadAck, PopupMessage {downloadCn, downloadCn, "", ""}, {}, {}},
        {"failed download", R"({"ID":"KDFILE_DOWNLOAD","FileName":"a.nc","Result":false})", true, true,
            kDownloadAck, {}, {}, {}},
        {"download result as text", R"({"ID":"KDFILE_DOWNLOAD","FileName":"a.nc","Result":"true"})", true,
            true, kDownloadAck, {}, {}, {}},
        {"download without result", R"({"ID":"KDFILE_DOWNLOAD","FileName":"a.nc"})", true, true, kDownloadAck,
            {}, {}, {}},
        {"connection count", R"({"ID":"SUNSERVICE_PUB_MSG","cmd":"current_listsize","size":2,"status":1})",
            false, true, kListSizeAck, {}, 1, 2},
        {"connection count on a panel",
            R"({"ID":"SUNSERVICE_PUB_MSG","cmd":"current_listsize","size":0,"status":1})", false, false,
            kListSizeAck, {}, {}, 0},
        {"connection count as text", R"({"ID":"SUNSERVICE_PUB_MSG","cmd":"current_listsize","size":"3"})",
            false, true, kListSizeAck, {}, {}, {}},
        {"connection count as a fraction",
            R"({"ID":"SUNSERVICE_PUB_MSG","cmd":"current_listsize","size":2.0})", false, true, kListSizeAck,
            {}, {}, 2},
        {"connection count out of range",
            R"({"ID":"SUNSERVICE_PUB_MSG","cmd":"current_listsize","size":99999999999})", false, true,
            kListSizeAck, {}, {}, {}},
        {"plugin started goes on to the remote windows",
            R"({"ID":"SUNSERVICE_PUB_MSG","cmd":"plugin_started","status":0})", false, true, json(), {}, 0,
            {}},
        {"logging in", R"({"ID":"SUNSERVICE_PUB_MSG","status":2})", false, true, json(), {}, 2, {}},
        {"reconnecting", R"({"ID":"SUNSERVICE_PUB_MSG","status":3})", false, true, json(), {}, 3, {}},
        {"state as text", R"({"ID":"SUNSERVICE_PUB_MSG","status":"1"})", false, true, json(), {}, {}, {}},
        {"unknown state", R"({"ID":"SUNSERVICE_PUB_MSG","status":4})", false, true, json(), {}, {}, {}},
        {"negative state", R"({"ID":"SUNSERVICE_PUB_MSG","status":-1})", false, true, json(), {}, {}, {}},
        {"state out of range", R"({"ID":"SUNSERVICE_PUB_MSG","status":4444444444444444444444443})", false,
            true, json(), {}, {}, {}},
        {"command of another type", R"({"ID":"SUNSERVICE_PUB_MSG","cmd":7,"size":1})", false, true, json(),
            {}, {}, {}},
    };
    for (const Case& c : cases) {
        // Facts carries the device uuid, whether English is used and whether this is a desktop
        // rather than a panel.
        const Decision decision
            = MainWindowListener::Decide(c.message, Facts {"dev-1", c.english, c.desktop});
        EXPECT_EQ(ParsedReply(decision.reply), c.reply) << c.what;
        EXPECT_EQ(decision.popup, c.popup) << c.what;
        EXPECT_EQ(decision.remoteStatus, c.status) << c.what;
        EXPECT_EQ(decision.remoteListSize, c.listSize) << c.what;
    }
}

// Replies are compared as text. nlohmann::json dumps without spaces and with keys sorted, so ID
// comes before result and uuid whatever order the pushed message used; the third message puts cmd
// before ID.
TEST(MainWindowListener, AcknowledgementsAreCompactJson)
{
    const Facts facts {"6f1c-22", false, true};
    EXPECT_EQ(MainWindowListener::Decide(R"({"ID":"WBS_PUB_MSG"})", facts).reply,
        R"({"ID":"WBC_RES_MSG","result":true,"uuid":"6f1c-22"})");
    EXPECT_EQ(MainWindowListener::Decide(R"({"ID":"KDFILE_DOWNLOAD"})", facts).reply,
        R"({"ID":"WBC_RES_DLF","result":"success"})");
    EXPECT_EQ(
        MainWindowListener::Decide(R"({"cmd":"current_listsize","ID":"SUNSERVICE_PUB_MSG"})", facts).reply,
        R"({"ID":"SUNSERVICE_PUB_MSG","result":"success"})");
}

TEST(MainWindowListener, MalformedMessagesAreNotAnsweredHere)
{
    // The bytes 0xFF and 0xFE are not valid UTF-8, so parsing this string fails.
    const std::string invalidUtf8 = std::string(R"({"ID":"WBS_PUB_MSG","content_en":")") + "\xff\xfe" + "\"}";
    // Nesting 10000 levels deep: Decide must still return normally rather than throw or exhaust
    // the stack.
    const std::string deep = std::string(10000, '[') + std::string(10000, ']');
    // Covers non-objects, a lowercase key or value, an ID that is not a string, a missing comma,
    // an unknown ID, and a valid object followed by a NUL and more bytes. The length is given
    // explicitly so that the NUL stays in the string.
    const std::vector<std::string> messages = {"", "{", "not json", "null", "42", R"("WBS_PUB_MSG")",
        R"(["WBS_PUB_MSG"])", R"({"id":"WBS_PUB_MSG"})", R"({"ID":5})", R"({"ID":null})",
        R"({"ID":"wbs_pub_msg"})", R"({"ID":"WBS_PUB_MSG" "content_en":"x"})", R"({"ID":"SOMETHING_NEW"})",
        invalidUtf8, deep, std::string("{\"ID\":\"WBS_PUB_MSG\"}\0trailing", 28)};
    for (const std::string& message : messages) {
        // Declared outside the assertion so that ASSERT_NO_THROW can assign into it; substr keeps
        // the failure text short for the 20000-character message.
        Decision decision;
        ASSERT_NO_THROW(decision = MainWindowListener::Decide(message, Facts {"dev-1", true, true}))
            << message.substr(0, 40);
        EXPECT_EQ(decision.reply, "") << message.substr(0, 40);
        EXPECT_FALSE(decision.popup) << message.substr(0, 40);
        EXPECT_FALSE(decision.remoteStatus) << message.substr(0, 40);
        EXPECT_FALSE(decision.remoteListSize) << message.substr(0, 40);
    }
}

// RemoteStatusRow maps states 0 to 3 onto UiText rows and gives -1 for any state outside that
// range.
TEST(MainWindowListener, RemoteStatesNameTheirTexts)
{
    const std::pair<int, const char*> states[]
        = {{0, "Offline"}, {1, "Online"}, {2, "Logging in..."}, {3, "Reconnecting..."}};
    for (const auto& [status, text] : states) {
        EXPECT_EQ(UiText::Get(MainWindowListener::RemoteStatusRow(status), true), text);
    }
    EXPECT_EQ(MainWindowListener::RemoteStatusRow(4), -1);
    EXPECT_EQ(MainWindowListener::RemoteStatusRow(-1), -1);
}

TEST(MainWindowListener, PostsNoticesAndStatesAndKeepsTheConnectionCount)
{
    PostLog log;
    // The uuid set next is the one the announcement acknowledgement must return.
    MainWindowListener listener(log.Function(), false, true);
    listener.SetDeviceUuid("dev-9");

    EXPECT_EQ(
        ParsedReply(listener.HandleRequest(R"({"ID":"WBS_PUB_MSG","content_en":"hi","url":"u"})"))["uuid"],
        "dev-9");
    // The count is 0 until a count message has been read.
    EXPECT_EQ(listener.remoteListSize(), 0);
    listener.HandleRequest(R"({"ID":"SUNSERVICE_PUB_MSG","cmd":"current_listsize","size":2,"status":1})");
    EXPECT_EQ(listener.remoteListSize(), 2);
    // A count that cannot be read keeps the one before.
    EXPECT_EQ(ParsedReply(listener.HandleRequest(R"({"ID":"SUNSERVICE_PUB_MSG","cmd":"current_listsize"})")),
        kListSizeAck);
    EXPECT_EQ(listener.remoteListSize(), 2);
    // Neither a failed download nor an unparsable message posts anything, so only the
    // announcement's notice and the state 1 from the count message reach the log.
    listener.HandleRequest(R"({"ID":"KDFILE_DOWNLOAD","FileName":"b.nc","Result":false})");
    listener.HandleRequest("{");

    ASSERT_EQ(log.popups.size(), 1u);
    EXPECT_EQ(log.popups[0], (PopupMessage {"", "hi", "u", ""}));
    EXPECT_EQ(log.statuses, std::vector<int> {1});
}

// A notice the window refuses still gets its acknowledgement, and the post is tried exactly once.
TEST(MainWindowListener, NoticeThatCannotBePostedIsStillAcknowledged)
{
    PostLog log;
    MainWindowListener listener(log.Function(false), false, true);
    EXPECT_EQ(
        ParsedReply(listener.HandleRequest(R"({"ID":"WBS_PUB_MSG","content_cn":"x"})"))["ID"], "WBC_RES_MSG");
    EXPECT_EQ(log.refused, 1);
}

TEST(MainWindowListener, FloodOfAnnouncementsIsAnsweredWhileTheUiThreadReads)
{
    constexpr int kMessages = 3000;
    PostLog log;
    MainWindowListener listener(log.Function(), true, true);
    std::atomic<bool> done {false};
    // This thread keeps changing the uuid and reading the count while the main thread handles
    // messages, so the listener's shared state is used from two threads at once; the count must
    // never read negative.
    std::thread ui([&] {
        int uuid = 0;
        while (!done.load()) {
            listener.SetDeviceUuid("dev-" + std::to_string(++uuid % 7));
            EXPECT_GE(listener.remoteListSize(), 0);
        }
    });
    int answered = 0;
    for (int i = 0; i < kMessages; ++i) {
        const json reply = ParsedReply(listener.HandleRequest(
            json {{"ID", "WBS_PUB_MSG"}, {"content_en", "notice " + std::to_string(i)}}.dump()));
        // Counts only the replies that are announcement acknowledgements.
        answered += reply.value("ID", "") == "WBC_RES_MSG" ? 1 : 0;
        listener.HandleRequest(
            json {{"ID", "SUNSERVICE_PUB_MSG"}, {"cmd", "current_listsize"}, {"size", i}}.dump());
    }
    done = true;
    ui.join();
    EXPECT_EQ(answered, kMessages);
    // Every notice is posted in order, and the last count handled, i = 2999, is the one kept.
    ASSERT_EQ(log.popups.size(), static_cast<size_t>(kMessages));
    EXPECT_EQ(log.popups.back().english, "notice " + std::to_string(kMessages - 1));
    EXPECT_EQ(listener.remoteListSize(), kMessages - 1);
}

namespace {

// Stands in for the main window: takes over the notices it is posted.
class NoticeWindow final : public CWindowWnd {
public:
    // Mirrors the main window's handling: a notice's payload is taken from lParam with PayloadOf
    // and copied, a state comes from wParam, and anything else goes to the base class.
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override
    {
        if (uMsg == PopupMessage::kWindowMessage) {
            if (const PopupMessage* notice = PayloadOf<PopupMessage>(lParam)) {
                notices.push_back(*notice);
            }
            return 0;
        }
        if (uMsg == MainWindowListener::kRemoteStatusMessage) {
            statuses.push_back(static_cast<int>(wParam));
            return 0;
        }
        return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
    }

    std::vector<PopupMessage> notices;
    std::vector<int> statuses;

protected:
    LPCTSTR GetWindowClassName() const override { return "VoDiviravEZUduru"; }
};

// Plays the adapter: one REQ socket per message. Returns the reply, or
// nothing when none came.
std::optional<std::string> Push(
    zmq::context_t& context, const std::string& endpoint, const std::string& message)
{
    // Linger 0 lets the socket close without waiting on unsent data. The 5000 ms receive timeout
    // makes recv return no result instead of blocking when no reply comes, and a fresh REQ socket
    // per message keeps one missed reply from breaking REQ's send-then-receive order for the next
    // one.
    zmq::socket_t socket(context, zmq::socket_type::req);
    socket.set(zmq::sockopt::linger, 0);
    socket.set(zmq::sockopt::rcvtimeo, 5000);
    socket.connect(endpoint);
    socket.send(zmq::buffer(message), zmq::send_flags::none);
    zmq::message_t reply;
    if (!socket.recv(reply)) {
        return std::nullopt;
    }
    return reply.to_string();
}

// Pumps the UI for at most 500 rounds of 10 ms, about 5 s in all, and returns whatever the
// predicate says at the end.
template<typename Predicate> bool ProcessEventsUntil(Predicate done)
{
    for (int i = 0; i < 500 && !done(); ++i) {
        UiDriver::ProcessEvents();
        std::this_thread::sleep_for(10ms);
    }
    return done();
}

} // namespace

TEST(MainWindowListener, ReceiverHandsNoticesToTheWindowOnTheUiThread)
{
    UseModelAndLanguage("Normal", "English");
    NoticeWindow window;
    // Created without WS_VISIBLE, so the window stays hidden but still receives posted messages.
    ASSERT_NE(window.Create(nullptr, "DaDovizud", WS_POPUP, 0, 0, 0, 200, 100), nullptr);
    MainWindowListener listener(window.GetHWND(), UiSettings::Shared());
    listener.SetDeviceUuid("dev-7");

    // Port * lets the receiver bind to any free port; the actual endpoint is read back below.
    KdZmqReceive receiver("tcp://127.0.0.1:*", 20ms);
    receiver.AddListener(MainWindowListener::kListenerKey, &listener);
    receiver.SetListening(true);
    ASSERT_TRUE(receiver.Start());
    // The bound endpoint is empty until the receiver has bound, which happens after Start, so the
    // test waits for it before connecting.
    ASSERT_TRUE(ProcessEventsUntil([&] { return !receiver.boundEndpoint().empty(); }));
    const std::string endpoint = receiver.boundEndpoint();

    zmq::context_t adapter;
    EXPECT_EQ(Push(adapter, endpoint, R"({"ID":"WBS_PUB_MSG","content_cn":"通知","content_en":"Notice"})"),
        R"({"ID":"WBC_RES_MSG","result":true,"uuid":"dev-7"})");
    // A malformed message gets the empty answer and the next one is answered.
    EXPECT_EQ(Push(adapter, endpoint, "{\"ID\":"), "");
    // State 1 with the count is posted as a status, and the count, 3, is kept by the listener.
    EXPECT_EQ(Push(adapter, endpoint,
                  R"({"ID":"SUNSERVICE_PUB_MSG","cmd":"current_listsize","size":3,"status":1})"),
        R"({"ID":"SUNSERVICE_PUB_MSG","result":"success"})");
    EXPECT_EQ(Push(adapter, endpoint, R"({"ID":"KDFILE_DOWNLOAD","FileName":"p.nc","Result":true})"),
        R"({"ID":"WBC_RES_DLF","result":"success"})");
    // The replies have already arrived; what remains is the window's posted messages, which only
    // the UI loop below delivers.
    receiver.Stop();

    // Two notices are expected, the announcement and the successful download, and one state, from
    // the count message.
    ASSERT_TRUE(
        ProcessEventsUntil([&] { return window.notices.size() == 2 && window.statuses.size() == 1; }));
    EXPECT_EQ(window.notices[0], (PopupMessage {"通知", "Notice", "", ""}));
    // The download notice is the file name followed by string 126 in English.
    EXPECT_EQ(window.notices[1].english, "p.nc file download succeeded !");
    EXPECT_EQ(window.statuses, std::vector<int> {1});
    EXPECT_EQ(listener.remoteListSize(), 3);
}
