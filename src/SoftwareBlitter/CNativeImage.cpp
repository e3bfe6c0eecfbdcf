/*
 * Converts a run of bitmap pixels to the display's format while the image is built, so that
 * drawing need not look up or pack colours.
 */
#include "CNativeImage.h"

#include "CBmpCursor.h"
#include "PixelPacking.h"

size_t CNativeImage::getStoredPixelSize() const {
    return getBytesPerPixel(getPixelFormat());
}

void CNativeImage::storeRun(CBmpCursor start, Scan scan, std::span<uint8_t> out) const {
    const size_t pixelSize = getStoredPixelSize();
    // The length of `out` sets the number of pixels, so it must be a multiple of the pixel size.
    for (CBmpCursor cursor = start; !out.empty(); out = out.subspan(pixelSize)) {
        const uint32_t color = cursor.readPixel();
        uint32_t pixel = packPixel(getPixelFormat(), static_cast<uint8_t>(color >> 16),
                                   static_cast<uint8_t>(color >> 8), static_cast<uint8_t>(color));
        // The lowest byte goes first: a 16-bit 0xF800 is stored as 00 F8.
        for (uint8_t& byte : out.first(pixelSize)) {
            byte = static_cast<uint8_t>(pixel);
            pixel >>= 8;
        }
        if (scan == Scan::Columns)
            cursor.stepDown();
        else
            cursor.stepRight();
    }
}
