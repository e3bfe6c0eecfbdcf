#pragma once

#include "Debug.h"
#include "PixelFormat.h"

#include <cstdint>

/// The opaque pixel that keeps the top bits of each channel. Asserts that images can be held in the format.
constexpr uint32_t packPixel(PixelFormat format, uint8_t red, uint8_t green, uint8_t blue) {
    switch (format) {
    case PIXELFORMAT_RGB565:
        return packRGB565(red, green, blue);
    case PIXELFORMAT_RGB666:
        return packRGB666(red, green, blue);
    case PIXELFORMAT_RGB888:
        return packARGB8888(0, red, green, blue);
    case PIXELFORMAT_XRGB8888:
    case PIXELFORMAT_ARGB8888:
        return packXRGB8888(red, green, blue);
    default:
        debugFail();
    }
}
