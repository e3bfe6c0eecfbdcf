#pragma once

#include <cstdint>

/// Counts milliseconds down, once or again and again.
class CTimer {
public:
    void start(int32_t periodMs, bool repeating);
    void stop() { m_active = false; }

    bool isActive() const { return m_active; }
    /// 0 or less once a one-shot timer has expired.
    int32_t getRemaining() const { return m_remainingMs; }

    /// How often the timer expired within this time.
    int32_t update(int32_t elapsedMs);

private:
    int32_t m_reloadMs = 0;
    int32_t m_remainingMs = 0;
    bool m_active = false;
};
