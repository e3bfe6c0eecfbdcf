#pragma once

#include <cstdint>

class CKeyMgr;

/// The amount of a bet or a raise, which the left and right keys turn between two bounds.
class CAmountDial {
public:
    /// As an amount: whatever the minimum is.
    static constexpr int32_t kAtMinimum = -5;

    void set(int32_t amount, int32_t minimum, int32_t maximum, int32_t step);
    void setAmount(int32_t amount) { m_amount = amount; }

    /// Takes this frame's keys. With `repeats`, a key that is held steps faster and faster.
    void update(const CKeyMgr& keys, int elapsedMs, bool repeats);

    int32_t getAmount() const { return m_amount == kAtMinimum ? m_minAmount : m_amount; }
    int32_t getMaximum() const { return m_maxAmount; }
    bool canLower() const { return getAmount() > m_minAmount; }
    bool canRaise() const { return getAmount() < m_maxAmount; }

private:
    static constexpr int kRampMs = 3000;
    static constexpr int kSlowestRepeatMs = 200;
    static constexpr int kFastestRepeatMs = 10;

    void turn(bool upwards);
    void repeat(bool upwards, int elapsedMs);
    void resetRepeat();

    int32_t m_amount = 0;
    int32_t m_minAmount = 0;
    int32_t m_maxAmount = 0;
    int32_t m_step = 0;
    int m_repeatRampMs = kRampMs;
    int m_repeatCountdownMs = kSlowestRepeatMs;
};
