/*
 * Keeps one index per pixel and a separate palette already packed in the display's format. Drawing
 * looks colours up in that palette, so setPaletteEntry() recolours the image without touching its
 * pixels.
 */
#include "CPalettizedImage.h"

#include "CBmpCursor.h"
#include "CBmpFile.h"
#include "Debug.h"
#include "PixelPacking.h"

#include <algorithm>

void CPalettizedImage::setPaletteEntry(int index, uint8_t red, uint8_t green, uint8_t blue) {
    if (index >= 0 && index < std::ssize(m_palette))
        m_palette[index] = packPixel(getPixelFormat(), red, green, blue);
}

void CPalettizedImage::setPalette(std::span<const uint8_t> bytes) {
    // Limited by both sides: 1030 bytes hold 257 whole entries, of which a palette of 256 takes
    // the first 256. Entries beyond the given bytes keep their colours.
    const size_t count = std::min(bytes.size() / CBmpFile::kPaletteEntrySize, m_palette.size());
    for (size_t index = 0; index < count; ++index) {
        const std::span<const uint8_t> entry = bytes.subspan(index * CBmpFile::kPaletteEntrySize);
        setPaletteEntry(static_cast<int>(index), CBmpFile::getRed(entry), CBmpFile::getGreen(entry),
                        CBmpFile::getBlue(entry));
    }
}

bool CPalettizedImage::prepare(const CBmpFile& bitmap) {
    const std::span<const uint8_t> palette = bitmap.getPalette();
    debugAssert(!palette.empty());
    // Must come before setPalette(), which fills only the entries that already exist.
    if (!m_palette.allocate(palette.size() / CBmpFile::kPaletteEntrySize))
        return false;
    setPalette(palette);
    return true;
}

// Finding the runs has read every pixel's colour, so each index is known to lie within the palette.
void CPalettizedImage::storeRun(CBmpCursor start, Scan scan, std::span<uint8_t> out) const {
    if (scan == Scan::Columns)
        start.readColumnIndices(out);
    else
        start.readRowIndices(out);
}
