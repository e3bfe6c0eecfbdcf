#pragma once

#include "CColor.h"
#include "PixelFormat.h"

#include <algorithm>
#include <cstdint>
#include <span>

// Each conversion takes the bytes of one pixel, at least as many as its format says.

constexpr uint8_t clampToByte(int32_t value) {
    return static_cast<uint8_t>(std::clamp(value, 0, int32_t{UINT8_MAX}));
}

/// Widened so that 255 becomes 1023.
CColor color10FromBytes(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue);

/// An unknown format leaves the outputs as they are. A format with no alpha is opaque.
void pixelToRGB(PixelFormat format, std::span<const uint8_t> pixel, uint8_t& red, uint8_t& green,
                uint8_t& blue);
void pixelToARGB(PixelFormat format, std::span<const uint8_t> pixel, uint8_t& alpha, uint8_t& red,
                 uint8_t& green, uint8_t& blue);

// The remaining conversions do not know the two 16-bit formats with alpha. For those, as for any unknown
// format, they leave the colour as it is or return 0.

void pixelToColor10(CColor& color, PixelFormat format, std::span<const uint8_t> pixel);
uint16_t pixelToRGB565(PixelFormat format, std::span<const uint8_t> pixel);
uint32_t pixelToXRGB8888(PixelFormat format, std::span<const uint8_t> pixel);
uint32_t pixelToARGB8888(PixelFormat format, std::span<const uint8_t> pixel);
