#pragma once

#include "toolkit/WinDefs.h"

#include <QObject>
#include <functional>
#include <map>

namespace DuiLib {

class CControlUI;

// The control timers of one paint manager, on Qt timers of the UI thread.
// Each (control, id) pair runs at most one timer; every tick calls the
// callback given at construction. Destroying the object stops them all.
class ControlTimers final : public QObject {
public:
    using Tick = std::function<void(CControlUI* control, UINT id)>;

    explicit ControlTimers(Tick tick);
    ~ControlTimers() override;

    // Starts a timer for the control (restarting one with the same id).
    // Returns false for a null control or when Qt gives no timer.
    bool Set(CControlUI* control, UINT id, UINT elapse);
    // Returns false when the control had no timer with that id.
    bool Kill(CControlUI* control, UINT id);
    // Stops every timer of the control.
    void KillAll(CControlUI* control);
    // Stops every timer.
    void Clear();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct Timer {
        CControlUI* control;
        UINT id;
    };

    Tick m_tick;
    std::map<int, Timer> m_timers; // by Qt timer id
};

} // namespace DuiLib
