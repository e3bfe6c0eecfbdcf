/*
 * Converts single pixels from a PixelFormat to 8-bit channels, ten-bit colors or packed words.
 * Packed formats are read as one word and split by their row in kPackedLayouts; the two ten-bit
 * formats hold four 32-bit numbers and take their own path. pixelToRGB and pixelToARGB go through
 * readChannels and accept both kinds, while the other conversions go through readConvertible,
 * which turns down ARGB1555 and ARGB4444.
 */
#include "PixelConversion.h"

#include "CArrayInputStream.h"
#include "Debug.h"

#include <array>
#include <optional>

namespace {

struct Channels {
    uint8_t alpha;
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

/// A format that packs blue, green, red and alpha into one word, from the lowest bit up.
struct PackedLayout {
    PixelFormat format;
    int alphaBits;
    int redBits;
    int greenBits;
    int blueBits;
};

// A row with no alpha bits reads as opaque. XRGB8888 is such a row, so its top byte is ignored
// when it is unpacked.
constexpr std::array<PackedLayout, 7> kPackedLayouts{{
    {PIXELFORMAT_RGB565, 0, 5, 6, 5},
    {PIXELFORMAT_ARGB1555, 1, 5, 5, 5},
    {PIXELFORMAT_ARGB4444, 4, 4, 4, 4},
    {PIXELFORMAT_RGB666, 0, 6, 6, 6},
    {PIXELFORMAT_RGB888, 0, 8, 8, 8},
    {PIXELFORMAT_XRGB8888, 0, 8, 8, 8},
    {PIXELFORMAT_ARGB8888, 8, 8, 8, 8},
}};

std::span<const uint8_t> bytesOf(PixelFormat format, std::span<const uint8_t> pixel) {
    const size_t size = getBytesPerPixel(format);
    debugAssert(pixel.size() >= size);
    return pixel.first(size);
}

uint32_t readWord(PixelFormat format, std::span<const uint8_t> pixel) {
    const auto bytes = bytesOf(format, pixel);
    uint32_t word = 0;
    // The lowest byte comes first whatever the processor's order: 0x34, 0x12 make 0x1234.
    for (size_t i = 0; i < bytes.size(); ++i)
        word |= uint32_t{bytes[i]} << (8 * i);
    return word;
}

/// Takes the lowest channel off the word and widens it to 8 bits. Its own low bits fill the gap.
uint8_t takeChannel(uint32_t& word, int bits) {
    if (bits == 0)
        return UINT8_MAX;
    const uint32_t value = word & ((1U << bits) - 1);
    word >>= bits;
    // One bit cannot fill a gap of seven: the formula below would turn 1 into 129 instead of 255.
    if (bits == 1)
        return value != 0 ? UINT8_MAX : 0;
    const int gap = 8 - bits;
    // Five bits of 22 become 176 | 6 = 182, and 31 becomes 248 | 7 = 255, so full intensity stays
    // full. Eight bits leave no gap and pass unchanged.
    return static_cast<uint8_t>(value << gap | (value & ((1U << gap) - 1)));
}

Channels unpack(const PackedLayout& layout, uint32_t word) {
    Channels channels{};
    // Each call shifts its bits out of the word, so the channels must be taken from the lowest up.
    // In RGB565, 0xF800 yields blue 0, green 0 and then red 255.
    channels.blue = takeChannel(word, layout.blueBits);
    channels.green = takeChannel(word, layout.greenBits);
    channels.red = takeChannel(word, layout.redBits);
    channels.alpha = takeChannel(word, layout.alphaBits);
    return channels;
}

bool isTenBit(PixelFormat format) {
    return format == PIXELFORMAT_ARGB10 || format == PIXELFORMAT_RGBA10;
}

CColor readTenBit(PixelFormat format, std::span<const uint8_t> pixel) {
    CArrayInputStream in(bytesOf(format, pixel));
    // Braces evaluate their elements from left to right, which keeps the four reads in stream
    // order; function arguments would not promise that.
    const auto [first, second, third, fourth] =
        std::array{in.readS32(), in.readS32(), in.readS32(), in.readS32()};
    // CColor takes alpha first, so the last number of RGBA10 moves to the front.
    return format == PIXELFORMAT_ARGB10 ? CColor{first, second, third, fourth}
                                        : CColor{fourth, first, second, third};
}

uint8_t narrow(int32_t tenBits) {
    // Dropping two bits maps 1023 to 255; a number outside the ten-bit range is left to
    // clampToByte.
    return clampToByte(tenBits >> 2);
}

int32_t widen(uint8_t byte) {
    // The top two bits are repeated at the bottom, so 255 becomes 1020 | 3 = 1023 and 0 stays 0.
    // narrow gives the same byte back.
    return byte << 2 | byte >> 6;
}

std::optional<Channels> readChannels(PixelFormat format, std::span<const uint8_t> pixel) {
    if (isTenBit(format)) {
        const CColor color = readTenBit(format, pixel);
        return Channels{narrow(color.alpha), narrow(color.red), narrow(color.green), narrow(color.blue)};
    }
    const auto* layout = std::ranges::find(kPackedLayouts, format, &PackedLayout::format);
    if (layout == kPackedLayouts.end())
        return std::nullopt;
    return unpack(*layout, readWord(format, pixel));
}

std::optional<Channels> readConvertible(PixelFormat format, std::span<const uint8_t> pixel) {
    if (format == PIXELFORMAT_ARGB1555 || format == PIXELFORMAT_ARGB4444)
        return std::nullopt;
    return readChannels(format, pixel);
}

} // namespace

CColor color10FromBytes(uint8_t alpha, uint8_t red, uint8_t green, uint8_t blue) {
    return {widen(alpha), widen(red), widen(green), widen(blue)};
}

void pixelToRGB(PixelFormat format, std::span<const uint8_t> pixel, uint8_t& red, uint8_t& green,
                uint8_t& blue) {
    uint8_t alpha = 0;
    pixelToARGB(format, pixel, alpha, red, green, blue);
}

void pixelToARGB(PixelFormat format, std::span<const uint8_t> pixel, uint8_t& alpha, uint8_t& red,
                 uint8_t& green, uint8_t& blue) {
    // With a format that is not supported the outputs keep their old values, so a caller that
    // cannot rule one out has to set them beforehand.
    if (const auto channels = readChannels(format, pixel)) {
        alpha = channels->alpha;
        red = channels->red;
        green = channels->green;
        blue = channels->blue;
    }
}

void pixelToColor10(CColor& color, PixelFormat format, std::span<const uint8_t> pixel) {
    // Ten-bit pixels are copied directly, because a detour through 8 bits would lose their low
    // bits: 1021 would come back as 1023.
    if (isTenBit(format))
        color = readTenBit(format, pixel);
    else if (const auto channels = readConvertible(format, pixel))
        color = color10FromBytes(channels->alpha, channels->red, channels->green, channels->blue);
}

uint16_t pixelToRGB565(PixelFormat format, std::span<const uint8_t> pixel) {
    const auto channels = readConvertible(format, pixel);
    // A refused format gives 0, which is also black, so the result alone does not reveal the
    // refusal.
    return channels ? packRGB565(channels->red, channels->green, channels->blue) : 0;
}

uint32_t pixelToXRGB8888(PixelFormat format, std::span<const uint8_t> pixel) {
    // The word is returned as it stands, with whatever its top byte holds.
    if (format == PIXELFORMAT_XRGB8888)
        return readWord(format, pixel);
    const auto channels = readConvertible(format, pixel);
    return channels ? packXRGB8888(channels->red, channels->green, channels->blue) : 0;
}

uint32_t pixelToARGB8888(PixelFormat format, std::span<const uint8_t> pixel) {
    const auto channels = readConvertible(format, pixel);
    return channels ? packARGB8888(channels->alpha, channels->red, channels->green, channels->blue) : 0;
}
