#pragma once

#include "link/ZmqRepListenerImpl.h"
#include "toolkit/WinDefs.h"
#include "ui/main/PopupMessage.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

class UiSettings;

// The main window's share of the adapter's pushed messages. Registered with
// the receiver under the main window's class name, it is asked first about
// every message; it answers the announcements, the file downloads and the
// remote-support connection count, and hands what the window must show to
// the UI thread as posted messages:
//
// - PopupMessage::kWindowMessage carrying a PopupMessage as its owned
//   payload (DuiLib::PayloadOf) for an announcement and for a finished
//   download;
// - kRemoteStatusMessage with the remote-support plug-in's state (0 to 3) as
//   first parameter, desktop model only; RemoteStatusRow gives its text.
//
// The connection count is kept here (remoteListSize) for the status tick.
// What is answered and handed over is decided by Decide, a function of the
// message alone; HandleRequest only carries the decision out.
class MainWindowListener final : public ZmqRepListenerImpl {
public:
    // The key the main window registers under, its class name.
    static constexpr const char* kListenerKey = "VoDiviravEZUduru";
    // The main window's message carrying the remote-support state (user
    // message base 1024 + 106): first parameter the state, second 0.
    static constexpr DuiLib::UINT kRemoteStatusMessage = DuiLib::WM_USER + 106;

    // Posts a window message with its first parameter and, for a notice, the
    // notice as the message's owned payload (null otherwise); returns false
    // when it could not be queued (the payload is then gone with it). Called
    // on the listener thread.
    using PostFunction
        = std::function<bool(DuiLib::UINT, DuiLib::WPARAM, std::unique_ptr<PopupMessage> notice)>;

    // What the rules need besides the message.
    struct Facts {
        std::string deviceUuid; // sent back with an announcement's acknowledgement
        bool english = false; // language of the download notice
        bool desktopFace = true; // the remote-support state is shown on the desktop model only
    };

    // The outcome of one pushed message.
    struct Decision {
        std::string reply; // the acknowledgement, or empty when not answered here
        std::optional<PopupMessage> popup;
        std::optional<int> remoteStatus;
        std::optional<int> remoteListSize;
    };

    // Posts to the window `mainWindow` with the thread-safe DuiLib::PostMessage.
    // Language and model are taken from `settings` now (they do not change
    // while the program runs). Construct on the UI thread.
    MainWindowListener(DuiLib::HWND mainWindow, const UiSettings& settings);
    // Posts through `post`, for a window of another kind or a test.
    MainWindowListener(PostFunction post, bool english, bool desktopFace);

    // Answers one pushed message and posts what the window must show. Never
    // throws: a message that is not a JSON object is not answered here.
    std::string HandleRequest(const std::string& message) override;

    // The device id the announcements' acknowledgements carry: the main window
    // sets it from each successful CLIENT_REQ_DEVICEINFOLOCAL. Thread-safe.
    void SetDeviceUuid(std::string uuid);

    // The latest connection count the remote-support plug-in reported; 0
    // before any. Thread-safe.
    int remoteListSize() const { return m_remoteListSize.load(); }

    // Returns the decision for one message. Text that is not a JSON object,
    // a missing or unknown "ID" and unhandled commands give an empty decision.
    // Fields of the wrong type count as missing.
    static Decision Decide(std::string_view message, const Facts& facts);

    // Posts to `window` with the thread-safe DuiLib::PostMessage, the notice
    // (if any) as the message's owned payload.
    static bool PostToWindow(
        DuiLib::HWND window, DuiLib::UINT msg, DuiLib::WPARAM wParam, std::unique_ptr<PopupMessage> notice);

    // Returns the text row for remote-support state `status` (0 offline, 1
    // online, 2 logging in, 3 reconnecting), or -1 for any other state.
    static int RemoteStatusRow(int status);

private:
    Facts CurrentFacts() const;

    PostFunction m_post;
    mutable std::mutex m_factsMutex;
    Facts m_facts;
    std::atomic<int> m_remoteListSize {0};
};
