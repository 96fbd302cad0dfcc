#pragma once

#include <cstdint>

// Asks for a second press before an action that cannot be undone: the first
// press arms it, a second press within kWindowMs confirms. Time comes from
// the program's clock (Clock()).
class SecondPress {
public:
    static constexpr uint32_t kWindowMs = 5000;

    // Returns true when this press confirms an armed press made less than
    // kWindowMs ago (and disarms); otherwise arms and returns false.
    bool Press();
    // Forgets an armed press, e.g. after another action.
    void Disarm() { m_armed = false; }
    bool Armed() const { return m_armed; }

private:
    bool m_armed = false;
    uint32_t m_armedAt = 0;
};
