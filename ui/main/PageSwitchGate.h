#pragma once

#include <cstdint>

// The one gate that the main window's page switches and save buttons share,
// so that a hasty operator cannot fire two adapter changes within two
// seconds. The first press since start always passes; a later press passes
// only when at least kMinimumGapMs have gone by since the previous press of
// any gated control. Every press, passed or refused, counts as the previous
// press for the next one.
class PageSwitchGate {
public:
    static constexpr uint32_t kMinimumGapMs = 2000;

    // The process-wide gate, created on first use and never destroyed.
    static PageSwitchGate& Shared();

    // Records a press at the installed clock's tick count. Returns true when
    // the press may act.
    bool Press();

    // Forgets every press, as at start (tests).
    void Reset();

private:
    bool m_pressedBefore = false;
    uint32_t m_lastTick = 0;
};
