/*
 * Counts a timer down by the elapsed time and reports how many periods have ended.
 */
#include "CTimer.h"

void CTimer::start(int32_t periodMs, bool repeating) {
    m_active = true;
    m_remainingMs = periodMs;
    m_reloadMs = repeating ? periodMs : 0;
}

int32_t CTimer::update(int32_t elapsedMs) {
    if (!m_active)
        return 0;
    m_remainingMs -= elapsedMs;
    if (m_remainingMs > 0)
        return 0;
    if (m_reloadMs <= 0) {
        stop();
        return 1;
    }
    // With a period of 100, -220 left gives 3 expirations and then 80 remaining.
    const int32_t expirations = -m_remainingMs / m_reloadMs + 1;
    m_remainingMs += expirations * m_reloadMs;
    return expirations;
}
