/*
 * Turns an amount up and down between two bounds, from the left and right keys. A press steps at
 * once and restarts the repeat timing; a held key then steps at intervals that shrink the longer
 * it is held. Steps start from the resolved amount, so the kAtMinimum marker becomes a real number
 * on the first turn upwards.
 */
#include "CAmountDial.h"

#include "CGameDisplayInterpolation.h"
#include "CKeyMgr.h"

#include <algorithm>

// The values are stored as given: an amount outside the bounds is not pulled in here.
void CAmountDial::set(int32_t amount, int32_t minimum, int32_t maximum, int32_t step) {
    m_amount = amount;
    m_minAmount = minimum;
    m_maxAmount = maximum;
    m_step = step;
}

void CAmountDial::update(const CKeyMgr& keys, int elapsedMs, bool repeats) {
    // Right is looked at first, and the first key that acts ends the frame, so the two cannot both
    // step in it.
    for (const LogicalKey key : {LOGICAL_KEY_RIGHT, LOGICAL_KEY_LEFT}) {
        const bool upwards = key == LOGICAL_KEY_RIGHT;
        if (keys.wasPressed(key)) {
            resetRepeat();
            turn(upwards);
            return;
        }
        if (repeats && keys.isHeld(key)) {
            repeat(upwards, elapsedMs);
            return;
        }
        if (keys.getReleaseCount(key) != 0)
            resetRepeat();
    }
}

/// A bound need not lie a whole number of steps away, so the last step may be a short one.
void CAmountDial::turn(bool upwards) {
    // With 90, a step of 20 and a maximum of 100 the result is 100; the next step down gives 80,
    // not 90.
    if (upwards && canRaise())
        m_amount = std::min(getAmount() + m_step, m_maxAmount);
    else if (!upwards && canLower())
        m_amount = std::max(getAmount() - m_step, m_minAmount);
}

void CAmountDial::repeat(bool upwards, int elapsedMs) {
    countDown(m_repeatRampMs, elapsedMs);
    // The interval falls in a straight line: 200 ms at the start, 105 after 1500 ms, 10 from 3000
    // ms on.
    const int intervalMs =
        m_repeatRampMs * (kSlowestRepeatMs - kFastestRepeatMs) / kRampMs + kFastestRepeatMs;
    // A long frame makes up for the steps it missed: with 5 ms left, 50 elapsed and an interval of
    // 10 it turns five times. The loop ends because the interval is at least 10.
    for (m_repeatCountdownMs -= elapsedMs; m_repeatCountdownMs < 0; m_repeatCountdownMs += intervalMs)
        turn(upwards);
}

void CAmountDial::resetRepeat() {
    m_repeatRampMs = kRampMs;
    m_repeatCountdownMs = kSlowestRepeatMs;
}
