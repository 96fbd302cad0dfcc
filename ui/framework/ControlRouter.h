#pragma once

#include "toolkit/CPaintManagerUI.h"
#include "ui/framework/ControlBinding.h"
#include "ui/framework/SoftKeyPad.h"

#include <functional>
#include <string>
#include <vector>

namespace DuiLib {
struct TNotifyUI;
}

// Carries out control tables (see ControlBinding): looks each control up
// once, keeps the routes from a control's event to its action, and binds the
// function keys. Missing controls are skipped: their member stays null and
// only their key, if any, still acts.
class ControlRouter {
public:
    // Looks the controls of `table` up in `pm` into `owner`'s members, routes
    // their events to `owner`'s actions and binds their keys on `keys` (null
    // for a face without soft keys). A router may carry several tables.
    // `table` is an array or a vector of ControlBinding<Owner>.
    template<typename Owner, typename Table>
    void Bind(Owner& owner, DuiLib::CPaintManagerUI& pm, const Table& table, SoftKeyPad* keys)
    {
        for (const ControlBinding<Owner>& row : table) {
            DuiLib::CControlUI* control = pm.FindControl(row.name);
            if (row.store != nullptr) {
                row.store(owner, control);
            }
            std::function<void()> action;
            if (row.action != nullptr) {
                action = [&owner, run = row.action] { (owner.*run)(); };
            }
            if constexpr (requires { owner.Back(); }) {
                if (row.closes) {
                    action = [&owner] { owner.Back(); };
                }
            }
            if (keys != nullptr && row.key != 0) {
                keys->Bind(row.key, control, row.event == ControlEvent::Click ? action : nullptr);
            }
            if (control != nullptr) {
                Add(row.name, row.event, control, std::move(action));
            }
        }
    }

    // Runs the action bound to the event's control and kind. Returns true
    // when the event came from a control of the router's tables, whether or
    // not that kind of event has an action.
    bool Notify(const DuiLib::TNotifyUI& msg) const;

private:
    struct Route {
        std::string name;
        ControlEvent event;
        DuiLib::CControlUI* control;
        std::function<void()> action;
    };

    void Add(const char* name, ControlEvent event, DuiLib::CControlUI* control, std::function<void()> action);

    std::vector<Route> m_routes;
};
