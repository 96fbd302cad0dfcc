#include "ui/settings/ClickGuard.h"

#include "platform/Clock.h"

bool ClickGuard::Pass()
{
    const uint32_t now = Clock().TickCount();
    // Unsigned subtraction keeps the distance right across the tick count's
    // wrap-around.
    const bool pass = m_presses == 0 || now - m_lastTick >= kIntervalMs;
    if (m_presses != UINT32_MAX) {
        ++m_presses;
    }
    m_lastTick = now;
    return pass;
}

void ClickGuard::Reset()
{
    m_presses = 0;
    m_lastTick = 0;
}
