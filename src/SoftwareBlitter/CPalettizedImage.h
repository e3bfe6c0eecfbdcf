#pragma once

#include "CSoftwareImage.h"
#include "Memory.h"

#include <cstdint>
#include <span>

/// An image of one-byte palette indices. Changing an entry recolours every later draw; which pixels are
/// transparent is settled when the image is built.
class CPalettizedImage final : public CSoftwareImage {
public:
    static constexpr ClassId kClassId = hashString("CPalettizedImage");

    /// The blitter must outlive the image.
    explicit CPalettizedImage(const CSoftwareBlitter& blitter) : CSoftwareImage(kClassId, blitter) {}

    /// The image as a palettized one; null when it is null or of another kind.
    static CPalettizedImage* from(CImage* image) {
        return image && image->getClassId() == kClassId ? static_cast<CPalettizedImage*>(image) : nullptr;
    }

    /// An index outside the palette is ignored.
    void setPaletteEntry(int index, uint8_t red, uint8_t green, uint8_t blue);
    /// Sets the leading entries from groups of four bytes: blue, green, red and one that is ignored.
    void setPalette(std::span<const uint8_t> bytes);

    /// The entries in the image's pixel format, to be saved, restored or copied between images.
    std::span<uint32_t> getPalette() { return m_palette; }
    std::span<const uint32_t> getPalette() const { return m_palette; }

    SpanFunction getCopySpan() const override { return getBlitter().getSpans().paletteCopySpan; }
    SpanFunction getAlphaSpan() const override { return getBlitter().getSpans().paletteAlphaSpan; }
    SpanFunction getAddSpan() const override { return getBlitter().getSpans().paletteAddSpan; }

private:
    bool prepare(const CBmpFile& bitmap) override;
    size_t getStoredPixelSize() const override { return 1; }
    void storeRun(CBmpCursor start, Scan scan, std::span<uint8_t> out) const override;

    HeapArray<uint32_t> m_palette;
};
