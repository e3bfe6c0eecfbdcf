/*
 * Does fixed-point arithmetic on a raw count of 1/1024ths. The operators work in 64 bits, so the
 * exact sum or product exists before fromRaw cuts it back to 32. The compound forms go through the
 * plain ones and so round and wrap alike.
 */
#pragma once

#include "Debug.h"

#include <compare>
#include <cstdint>

/// A signed 32-bit number with 10 fraction bits. Products round down, quotients towards zero, and
/// whatever does not fit wraps.
class CFixed {
public:
    static constexpr int kFractionBits = 10;
    static constexpr int32_t kRawOne = 1 << kFractionBits;

    constexpr CFixed() = default;

    /// From a count of 1/1024ths.
    static constexpr CFixed fromRaw(int64_t raw) { return CFixed(static_cast<int32_t>(raw)); }
    // Fits from -2097152 to 2097151.
    static constexpr CFixed fromInt(int32_t whole) { return fromRaw(int64_t{whole} * kRawOne); }

    constexpr int32_t getRaw() const { return m_raw; }
    /// Rounds down.
    constexpr int32_t toInt() const { return m_raw >> kFractionBits; }

    constexpr auto operator<=>(const CFixed&) const = default;

    constexpr CFixed operator-() const { return fromRaw(-wide()); }
    constexpr CFixed operator+(CFixed other) const { return fromRaw(wide() + other.m_raw); }
    constexpr CFixed operator-(CFixed other) const { return fromRaw(wide() - other.m_raw); }
    // Both factors carry the scale of 1024, so one is shifted out: for 1.5 * 2, raw 1536 * 2048 >>
    // 10 is 3072, which is 3.
    constexpr CFixed operator*(CFixed other) const { return fromRaw(wide() * other.m_raw >> kFractionBits); }
    constexpr CFixed operator*(int32_t factor) const { return fromRaw(wide() * factor); }
    constexpr CFixed operator/(CFixed divisor) const {
        debugAssert(divisor.m_raw != 0);
        // Scaling up first keeps the fraction: for 1 / 2, raw 1024 / 2048 would be 0, but 1048576
        // / 2048 is 512, a half.
        return fromRaw(wide() * kRawOne / divisor.m_raw);
    }

    constexpr CFixed& operator+=(CFixed other) { return *this = *this + other; }
    constexpr CFixed& operator-=(CFixed other) { return *this = *this - other; }
    constexpr CFixed& operator*=(CFixed other) { return *this = *this * other; }
    constexpr CFixed& operator/=(CFixed other) { return *this = *this / other; }

    // The lowest value has no positive counterpart and stays negative.
    constexpr CFixed abs() const { return m_raw < 0 ? -*this : *this; }

private:
    explicit constexpr CFixed(int32_t raw) : m_raw(raw) {}
    constexpr int64_t wide() const { return m_raw; }

    int32_t m_raw = 0;
};
