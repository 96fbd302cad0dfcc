/*
 * Turns each pushed plug-in message into a SupportNotice and forwards it to the window's thread by
 * PostMessage, never touching the window itself. A ServiceState listener posts only the state
 * number, and only when SupportStatus knows it; a SupportCodes listener posts the whole notice,
 * and only for a plug-in start or stop. The constructor registers under the key and the destructor
 * unregisters it.
 */
#include "ui/remote/SupportListener.h"

#include "link/KdZmqReceive.h"
#include "toolkit/WinApi.h"
#include "ui/remote/SupportNotice.h"
#include "ui/remote/SupportStatus.h"

#include <memory>

SupportListener::SupportListener(
    KdZmqReceive& receiver, std::string key, Kind kind, DuiLib::HWND window, DuiLib::UINT message)
    : m_receiver(receiver)
    , m_key(std::move(key))
    , m_kind(kind)
    , m_window(window)
    , m_message(message)
{
    m_receiver.AddListener(m_key, this);
}

SupportListener::~SupportListener()
{
    m_receiver.RemoveListener(m_key);
}

std::string SupportListener::HandleRequest(const std::string& message)
{
    std::optional<SupportNotice> notice = SupportNotice::Parse(message);
    if (!notice) {
        // Text that is not the plug-in's JSON gets an empty answer and posts nothing.
        return {};
    }
    const bool pluginChange = notice->IsPluginChange();
    if (m_kind == Kind::ServiceState) {
        // A missing state, or a number SupportStatus maps to -1 (anything outside 0 to 3), is
        // dropped rather than posted.
        if (notice->status && SupportStatus::Row(*notice->status) >= 0) {
            DuiLib::PostMessage(m_window, m_message, static_cast<DuiLib::WPARAM>(*notice->status));
        }
    } else if (pluginChange) {
        DuiLib::PostMessage(m_window, m_message, 0, std::make_unique<SupportNotice>(std::move(*notice)));
    }
    // The answer depends only on the command, so a ServiceState listener also acknowledges plug-in
    // start and stop notices, even ones with no state.
    return pluginChange ? SupportNotice::Acknowledgement() : std::string();
}
