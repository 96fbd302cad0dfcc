#pragma once

#include "link/ZmqRepListenerImpl.h"
#include "toolkit/WinDefs.h"

#include <string>

class KdZmqReceive;

// The remote dialogs' share of the plug-in's pushed messages. Called on the
// receiver's thread, it never touches a window: it posts what the window must
// show to the window's own thread.
//
// - Kind::SupportCodes (the remote-support dialog): a "plugin_started" or
//   "plugin_stoped" notice is posted as `message` with the SupportNotice as
//   its owned payload, and answered.
// - Kind::ServiceState (the remote dialog): a notice with a state from 0 to 3
//   is posted as `message` with the state as first parameter; the two plug-in
//   commands are answered.
//
// It is registered with the receiver under its window's key while it lives.
class SupportListener final : public ZmqRepListenerImpl {
public:
    enum class Kind { SupportCodes, ServiceState };

    // Registers with `receiver` under `key` (the window's class name).
    SupportListener(
        KdZmqReceive& receiver, std::string key, Kind kind, DuiLib::HWND window, DuiLib::UINT message);
    // Unregisters: once it returns, the listener is not being called.
    ~SupportListener() override;
    SupportListener(const SupportListener&) = delete;
    SupportListener& operator=(const SupportListener&) = delete;

    // Returns the acknowledgement for a handled command, else empty. Never
    // throws.
    std::string HandleRequest(const std::string& message) override;

private:
    KdZmqReceive& m_receiver;
    std::string m_key;
    Kind m_kind;
    DuiLib::HWND m_window;
    DuiLib::UINT m_message;
};
