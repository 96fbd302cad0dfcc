#pragma once

#include <cstdint>

// Refuses presses that follow the previous one too closely, so that a double
// click or a bouncing key sends a request once. The first press always
// passes; every later one passes only when at least two seconds have passed
// since the previous press, passed or refused. Every press moves the
// remembered time, so a key hammered faster than that keeps being refused.
// Time comes from the installed clock.
class ClickGuard {
public:
    static constexpr uint32_t kIntervalMs = 2000;

    // Counts a press. Returns true when it may act.
    bool Pass();

    // Forgets every press, as at start.
    void Reset();

private:
    uint32_t m_presses = 0;
    uint32_t m_lastTick = 0;
};
