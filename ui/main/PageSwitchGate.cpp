#include "ui/main/PageSwitchGate.h"

#include "platform/Clock.h"

PageSwitchGate& PageSwitchGate::Shared()
{
    static PageSwitchGate* gate = new PageSwitchGate;
    return *gate;
}

bool PageSwitchGate::Press()
{
    const uint32_t now = Clock().TickCount();
    // Unsigned subtraction keeps the gap right across the tick count's wrap.
    const bool passes = !m_pressedBefore || now - m_lastTick >= kMinimumGapMs;
    m_pressedBefore = true;
    m_lastTick = now;
    return passes;
}

void PageSwitchGate::Reset()
{
    m_pressedBefore = false;
    m_lastTick = 0;
}
