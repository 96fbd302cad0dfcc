#include "ui/framework/ControlRouter.h"

#include "toolkit/CControlUI.h"
#include "toolkit/UIInterfaces.h"

#include <string_view>

namespace {

ControlEvent EventOf(std::string_view type)
{
    if (type == "click") {
        return ControlEvent::Click;
    }
    if (type == "selectchanged") {
        return ControlEvent::SelectChanged;
    }
    if (type == "textchanged") {
        return ControlEvent::TextChanged;
    }
    if (type == "itemselect") {
        return ControlEvent::ItemSelect;
    }
    return ControlEvent::None;
}

} // namespace

void ControlRouter::Add(
    const char* name, ControlEvent event, DuiLib::CControlUI* control, std::function<void()> action)
{
    m_routes.push_back(Route {name, event, control, std::move(action)});
}

bool ControlRouter::Notify(const DuiLib::TNotifyUI& msg) const
{
    if (msg.pSender == nullptr) {
        return false;
    }
    const ControlEvent event = EventOf(msg.sType);
    bool ours = false;
    for (const Route& route : m_routes) {
        // A control of the same name elsewhere in the window is not ours.
        if (route.control != msg.pSender || route.name != msg.pSender->GetName()) {
            continue;
        }
        ours = true;
        if (route.event == event && route.action) {
            // The action may close the window and end this router: copy it
            // and touch nothing afterwards.
            const std::function<void()> action = route.action;
            action();
            return true;
        }
    }
    return ours;
}
