#pragma once

#include <cstdint>

namespace CMath {

/// The square root, rounded down; 0 for a negative number.
int32_t isqrt(int32_t n);

} // namespace CMath
