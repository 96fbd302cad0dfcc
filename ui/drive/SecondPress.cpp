#include "ui/drive/SecondPress.h"

#include "platform/Clock.h"

bool SecondPress::Press()
{
    const uint32_t now = Clock().TickCount();
    // Unsigned subtraction keeps the age right across the tick count's wrap.
    if (m_armed && now - m_armedAt < kWindowMs) {
        m_armed = false;
        return true;
    }
    m_armed = true;
    m_armedAt = now;
    return false;
}
