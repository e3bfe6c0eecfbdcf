#pragma once

#include <cstdint>

/// A colour as the display device takes it: each channel a fraction of kFull.
struct CColor {
    static constexpr int32_t kFull = 1024;

    int32_t alpha = kFull;
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;

    bool operator==(const CColor&) const = default;
};
