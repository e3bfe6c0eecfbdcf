#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

/// The innermost loops of drawing. A primitive is one choice each of a source, a direction and an operation,
/// all made at compile time, so that its loop holds no call and no switch and can be vectorised.
namespace spans {

static_assert(std::endian::native == std::endian::little, "Pixels are stored low byte first.");

template <typename Pixel>
Pixel loadPixel(const uint8_t* bytes) {
    Pixel pixel;
    std::memcpy(&pixel, bytes, sizeof pixel);
    return pixel;
}

/// Red above green above blue, at the low end of a word.
template <typename Word, int RedBits, int GreenBits, int BlueBits>
struct Layout {
    using Pixel = Word;

    /// Makes a pixel from `combine` of each channel of two others. `combine` sees the channels moved to the
    /// top of a byte; bits that belong to no channel come out 0.
    template <typename Combine>
    static Pixel perChannel(Pixel dest, Pixel source, Combine combine) {
        return static_cast<Pixel>(channel<RedBits, GreenBits + BlueBits>(dest, source, combine) |
                                  channel<GreenBits, BlueBits>(dest, source, combine) |
                                  channel<BlueBits, 0>(dest, source, combine));
    }

private:
    template <int Bits, int Shift, typename Combine>
    static Pixel channel(Pixel dest, Pixel source, Combine combine) {
        constexpr int kSpareBits = 8 - Bits;
        const auto widen = [](Pixel pixel) {
            return static_cast<int16_t>((pixel >> Shift & ((1 << Bits) - 1)) << kSpareBits);
        };
        return static_cast<Pixel>(combine(widen(dest), widen(source)) >> kSpareBits << Shift);
    }
};

using Rgb565 = Layout<uint16_t, 5, 6, 5>;
using Rgb666 = Layout<uint32_t, 6, 6, 6>;
using Xrgb8888 = Layout<uint32_t, 8, 8, 8>;

// Operations: the new pixel, from the one that is there and the source's.

template <typename Word>
struct Copy {
    using Pixel = Word;
    Pixel operator()(Pixel /*dest*/, Pixel source) const { return source; }
};

/// Wraps, and lets one channel carry into the next.
template <typename Word>
struct Add {
    using Pixel = Word;
    Pixel operator()(Pixel dest, Pixel source) const { return static_cast<Pixel>(dest + source); }
};

template <typename Format>
struct Subtract {
    using Pixel = typename Format::Pixel;
    Pixel operator()(Pixel dest, Pixel source) const {
        return Format::perChannel(dest, source, [](int16_t d, int16_t s) { return d - std::min(d, s); });
    }
};

/// Moves each channel `alpha` 256ths of the way to the source's, rounding towards where it was.
template <typename Format>
struct Blend {
    using Pixel = typename Format::Pixel;
    uint8_t alpha;

    Pixel operator()(Pixel dest, Pixel source) const {
        // d + (s - d) * alpha / 256, in a form that stays within 16 bits: a vector then holds twice as many.
        return Format::perChannel(dest, source, [this](int16_t d, int16_t s) {
            const auto distance = static_cast<int16_t>(s - d);
            const auto roundUp = static_cast<uint16_t>(distance >> 15 & 0xFF);
            return static_cast<uint16_t>(static_cast<uint16_t>((d << 8) + distance * alpha + roundUp) >> 8);
        });
    }
};

/// The same blend for channels of whole bytes, which need no unpacking: every other byte of a word is a lane
/// with 8 spare bits above it, so red and blue share one multiplication.
template <>
struct Blend<Xrgb8888> {
    using Pixel = uint32_t;
    uint8_t alpha;

    Pixel operator()(Pixel dest, Pixel source) const {
        return blendLanes(dest & kLanes, source & kLanes) | blendLanes(dest >> 8 & 0xFF, source >> 8 & 0xFF)
                                                                << 8;
    }

private:
    static constexpr uint32_t kLanes = 0x00FF00FF;

    uint32_t blendLanes(uint32_t dest, uint32_t source) const {
        // Each lane's 256 + s - d has bit 8 clear exactly where the channel falls.
        constexpr uint32_t kLaneCarries = 0x01000100;
        const uint32_t distance = source - dest;
        const uint32_t falling = ~(distance + kLaneCarries) & kLaneCarries;
        const uint32_t roundUp = falling - (falling >> 8);
        return ((dest << 8) + distance * alpha + roundUp) >> 8 & kLanes;
    }
};

// Sources: the pixel at an index, which is negative when reading backwards.

template <typename Pixel>
struct NativeSource {
    const uint8_t* pixels;
    Pixel operator[](ptrdiff_t index) const {
        return loadPixel<Pixel>(pixels + index * ptrdiff_t{sizeof(Pixel)});
    }
};

template <typename Pixel>
struct PaletteSource {
    const uint8_t* indices;
    const uint32_t* palette;
    Pixel operator[](ptrdiff_t index) const { return static_cast<Pixel>(palette[indices[index]]); }
};

enum class Direction { Forward = 1, Backward = -1 };

/// Applies the operation to `count` pixels from `dest` rightwards. The source must not overlap them.
template <Direction Reading, typename Source, typename Operation>
void apply(uint8_t* __restrict dest, Source source, int count, Operation operation) {
    using Pixel = typename Operation::Pixel;
    if constexpr (Reading == Direction::Forward && std::is_same_v<Source, NativeSource<Pixel>> &&
                  std::is_same_v<Operation, Copy<Pixel>>) {
        std::memcpy(dest, source.pixels, count * sizeof(Pixel));
    } else {
        for (ptrdiff_t i = 0; i < count; ++i) {
            uint8_t* const place = dest + i * ptrdiff_t{sizeof(Pixel)};
            const Pixel pixel = operation(loadPixel<Pixel>(place), source[i * static_cast<int>(Reading)]);
            std::memcpy(place, &pixel, sizeof pixel);
        }
    }
}

} // namespace spans
