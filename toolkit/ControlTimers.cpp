/*
 * Maps Qt timer ids to (control, id) pairs so each tick can be routed to the callback. Set kills
 * the pair's old timer first, which keeps one timer per pair. Lookups by pair scan the map
 * linearly.
 */
#include "toolkit/ControlTimers.h"

#include <QTimerEvent>

namespace DuiLib {

ControlTimers::ControlTimers(Tick tick)
    : m_tick(std::move(tick))
{
}

ControlTimers::~ControlTimers()
{
    Clear();
}

bool ControlTimers::Set(CControlUI* control, UINT id, UINT elapse)
{
    if (control == nullptr) {
        return false;
    }
    Kill(control, id);
    int qtId = startTimer(static_cast<int>(elapse));
    // Qt returns 0 when it could not start a timer; the pair is then left with no timer, since the
    // old one was already killed.
    if (qtId == 0) {
        return false;
    }
    m_timers[qtId] = Timer {control, id};
    return true;
}

bool ControlTimers::Kill(CControlUI* control, UINT id)
{
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
        if (it->second.control == control && it->second.id == id) {
            killTimer(it->first);
            m_timers.erase(it);
            return true;
        }
    }
    return false;
}

void ControlTimers::KillAll(CControlUI* control)
{
    for (auto it = m_timers.begin(); it != m_timers.end();) {
        if (it->second.control == control) {
            killTimer(it->first);
            // erase returns the next iterator, which keeps the loop valid while entries are
            // removed.
            it = m_timers.erase(it);
        } else {
            ++it;
        }
    }
}

void ControlTimers::Clear()
{
    for (const auto& [qtId, timer] : m_timers) {
        killTimer(qtId);
    }
    m_timers.clear();
}

void ControlTimers::timerEvent(QTimerEvent* event)
{
    auto it = m_timers.find(event->timerId());
    if (it == m_timers.end()) {
        return;
    }
    // The entry is copied before the callback runs, because the callback may kill or restart this
    // timer and erase the entry.
    Timer timer = it->second;
    m_tick(timer.control, timer.id);
}

} // namespace DuiLib
