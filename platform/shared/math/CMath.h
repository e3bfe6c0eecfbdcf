#pragma once

#include <cstdint>

namespace CMath {

/// The lowest number has no opposite, and stays as it is.
constexpr int32_t absInt(int32_t x) {
    return static_cast<int32_t>(x < 0 ? -int64_t{x} : x);
}

constexpr int32_t clampInt(int32_t value, int32_t low, int32_t high) {
    if (value < low)
        return low;
    return value > high ? high : value;
}

/// The square root, rounded down; 0 for a negative number.
int32_t isqrt(int32_t n);

} // namespace CMath
