#pragma once

#include "CRect.h"
#include "WidgetGeometry.h"

#include <algorithm>
#include <cstdint>

/// Progress runs from 0 to this.
inline constexpr int kProgressEnd = 1024;

/// Counts milliseconds down and reports how far along it is, from 0 to kProgressEnd.
class CGameDisplayInterpolation {
public:
    virtual ~CGameDisplayInterpolation() = default;

    void start(int durationMs);
    /// The progress keeps its value.
    void stop();
    /// Answers whether it was this step that reached the end. One longer than the time left ends exactly on
    /// kProgressEnd.
    bool advance(int elapsedMs);

    virtual int getValue() const { return m_progress; }
    int getProgress() const { return m_progress; }
    bool isActive() const { return m_active; }

private:
    bool m_active = false;
    int m_progress = 0;
    int m_remainingMs = 0;
    int m_durationMs = 0;
};

/// Carries a byte, such as an opacity, from one value to another.
class CGameDisplayInterpolationFade final : public CGameDisplayInterpolation {
public:
    void start(int durationMs, uint8_t from, uint8_t to);
    /// Rounds down, whichever way it fades.
    int getValue() const override;

private:
    uint8_t m_from = UINT8_MAX;
    uint8_t m_to = UINT8_MAX;
};

/// Between the two ends, a coordinate that is the same in both rectangles is left as `out` has it.
void lerpRect(CRect& out, const CRect& from, const CRect& to, int progress);

/// Counts a timer down to 0, and answers whether it was this step that got there.
constexpr bool countDown(int& remainingMs, int elapsedMs) {
    if (remainingMs <= 0)
        return false;
    remainingMs = remainingMs > elapsedMs ? remainingMs - elapsedMs : 0;
    return remainingMs == 0;
}

/// The opacity, `timeMs` after its start, of something that fades in, stays and fades out within
/// `durationMs`.
constexpr int getPulseAlpha(int timeMs, int durationMs, int fadeMs) {
    return std::clamp(std::min(timeMs, durationMs - timeMs), 0, fadeMs) * UINT8_MAX / fadeMs;
}
