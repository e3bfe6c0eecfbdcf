#pragma once

#include "PixelFormat.h"

#include <cstddef>
#include <cstdint>

class CSoftwareImage;

/// How an image is turned as it is drawn.
inline constexpr uint32_t kBlitUnturned = 0;
inline constexpr uint32_t kBlitMirrored = 1;
inline constexpr uint32_t kBlitUpsideDown = 2;

/// Draws `width` columns of one row of an image, from `sourceX` on, at (`x`, `y`) of its blitter's target.
/// The caller has clipped them. The low byte of `param` is the alpha of a blend; other operations ignore it.
using SpanFunction = void (*)(uint32_t param, const CSoftwareImage& image, int x, int y, int sourceX,
                              int sourceRow, int width, uint32_t flags);

/// The four operations for one pixel format, for images that hold pixels and for those that hold indices.
struct SpanTable {
    SpanFunction copySpan = nullptr;
    SpanFunction alphaSpan = nullptr;
    SpanFunction addSpan = nullptr; ///< Adds whole pixels: a channel that overflows carries into the next.
    SpanFunction subtractSpan = nullptr; ///< Stops at 0 in each channel.
    SpanFunction paletteCopySpan = nullptr;
    SpanFunction paletteAlphaSpan = nullptr;
    SpanFunction paletteAddSpan = nullptr;
    SpanFunction paletteSubtractSpan = nullptr;
};

/// Where and how images are drawn: the target's pixels, the span functions for their format, and the opacity.
class CSoftwareBlitter {
public:
    static constexpr uint8_t kOpaque = 255;

    /// Aims at a buffer of the render surface's size, whose rows lie `pitch` bytes apart. The format must be
    /// RGB565, RGB666 or XRGB8888. With null `bits`, images can be built but draw nothing.
    bool init(PixelFormat format, void* bits, int pitch);
    /// Forgets the target and the span functions.
    void clear();

    const SpanTable& getSpans() const { return m_spans; }
    PixelFormat getFormat() const { return m_format; }
    uint8_t* getBits() const { return m_bits; }
    int getPitch() const { return m_pitch; }

    /// The opacity of every image and text that is drawn. It outlasts init() and clear().
    uint8_t getDrawAlpha() const { return m_drawAlpha; }
    void setDrawAlpha(uint8_t alpha) { m_drawAlpha = alpha; }

private:
    SpanTable m_spans;
    PixelFormat m_format = PIXELFORMAT_UNKNOWN;
    uint8_t* m_bits = nullptr;
    int m_pitch = 0;
    uint8_t m_drawAlpha = kOpaque;
};
