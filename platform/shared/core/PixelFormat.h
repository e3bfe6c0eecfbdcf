#pragma once

#include <cstdint>

/// The layout of one pixel. Packed pixels are stored little-endian.
enum PixelFormat : uint32_t {
    PIXELFORMAT_UNKNOWN = 0,
    PIXELFORMAT_RGB565 = 0x21302,
    PIXELFORMAT_ARGB1555 = 0x45402,
    PIXELFORMAT_ARGB4444 = 0x65402,
    PIXELFORMAT_RGB666 = 0x81304, ///< In the low 18 bits of a 32-bit word.
    PIXELFORMAT_RGB888 = 0x90303,
    PIXELFORMAT_XRGB8888 = 0xB0304,
    PIXELFORMAT_ARGB8888 = 0xC4404,
    PIXELFORMAT_ARGB10 = 0x1E4410, ///< Four signed 32-bit channels of 0 to 1023.
    PIXELFORMAT_RGBA10 = 0x1F4410, ///< Likewise, with the alpha last.
};

/// Magenta, as 0x00RRGGBB: a source bitmap's pixels of exactly this colour are not drawn.
inline constexpr uint32_t TRANSPARENT_COLOR = 0xFF00FF;

constexpr int getBytesPerPixel(PixelFormat format) {
    constexpr uint32_t kSizeMask = 0x1F;
    return static_cast<int>(format & kSizeMask);
}

// Each packer keeps the top bits of its 8-bit channels.

constexpr uint16_t packRGB565(uint8_t red, uint8_t green, uint8_t blue) {
    return static_cast<uint16_t>((red >> 3) << 11 | (green >> 2) << 5 | blue >> 3);
}

constexpr uint32_t packRGB666(uint8_t red, uint8_t green, uint8_t blue) {
    return static_cast<uint32_t>((red >> 2) << 12 | (green >> 2) << 6 | blue >> 2);
}

constexpr uint32_t packARGB8888(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
    return uint32_t{alpha} << 24 | uint32_t{red} << 16 | uint32_t{green} << 8 | blue;
}

constexpr uint32_t packXRGB8888(uint8_t red, uint8_t green, uint8_t blue) {
    return packARGB8888(UINT8_MAX, red, green, blue);
}
